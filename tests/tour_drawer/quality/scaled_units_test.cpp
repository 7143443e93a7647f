/*
 * Builds square grids of dots with a known spacing and factor, and checks which factor
 * missing_scale finds in them for a given -s. scaled_units_note must have a text in the same
 * cases, and one such text is compared word for word.
 */
#include "tour_drawer/quality/scaled_units.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// A square grid of side × side dots `spacing` thousandths apart, times
// `factor`, as dravik --scale=factor writes it.
std::vector<Point> grid(std::size_t side, std::int64_t spacing, std::int64_t factor) {
    std::vector<Point> nodes;
    for (std::size_t row = 0; row < side; ++row) {
        for (std::size_t column = 0; column < side; ++column) {
            // The cast comes before the minus sign because row is unsigned: negating it directly
            // would wrap round to a huge number.
            nodes.push_back({static_cast<std::int64_t>(column) * spacing * factor,
                             -static_cast<std::int64_t>(row) * spacing * factor});
        }
    }
    return nodes;
}

TEST(ScaledUnits, TheFactorTheSpacingGivesAway) {
    struct Case {
        const char* name;
        std::vector<Point> nodes;
        std::uint32_t scale;  // -s given
        std::optional<std::uint32_t> missing;
    };
    // Spacing is judged after dividing by the scale given, but the factor found is the whole one:
    // a million told as a thousand leaves 5000 units, and the answer is 1'000'000, not 1000. A
    // spacing of 500 units is let pass, while 1000 is read as 10 times 100. The grid of 9 by 9 has
    // 81 dots, too few for an answer, and 400 dots at one place have a box of no extent.
    const std::vector<Case> cases = {
        {"dots 5 units apart", grid(20, 5'000, 1), 1, std::nullopt},
        {"times 100: 500 units apart", grid(20, 5'000, 100), 1, std::nullopt},
        {"times 1000: 5000 units apart", grid(20, 5'000, 1000), 1, 1000},
        {"... and told", grid(20, 5'000, 1000), 1000, std::nullopt},
        {"dots 19 units apart, times 1000", grid(20, 19'000, 1000), 1, 1000},
        {"dots 2 units apart, times 1000", grid(20, 2'000, 1000), 1, 1000},
        {"dots 1 unit apart, times 1000: taken for 10 times 100", grid(20, 1'000, 1000), 1, 100},
        {"times a million, told a thousand", grid(20, 5'000, 1'000'000), 1000, 1'000'000},
        {"times a million, told so, and still far apart", grid(20, 5'000'000, 1'000'000), 1'000'000,
         std::nullopt},
        {"too few dots to tell", grid(9, 5'000, 1000), 1, std::nullopt},
        {"dots all at one place", std::vector<Point>(400, Point{7, 7}), 1, std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(missing_scale(row.nodes, row.scale), row.missing);
        EXPECT_EQ(scaled_units_note(row.nodes, row.scale).has_value(), row.missing.has_value());
    }
}

TEST(ScaledUnits, TheNote) {
    // 400 dots over a box of 95,000 units: sqrt(95000^2) / (20 - 1) = 5000.
    EXPECT_EQ(scaled_units_note(grid(20, 5'000, 1000), 1),
              "the dots stand about 5000 units apart (spread evenly over their box), as after "
              "dravik --scale=1000: the length is in the problem's units; -s 1000 tells it, and "
              "draws the line, in the drawing's");
}

}  // namespace
