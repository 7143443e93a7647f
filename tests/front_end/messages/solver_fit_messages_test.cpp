// The two standard-error lines about the solvers that read the position
// file: the warning for nodes further apart than their distances hold, and
// the hint for dots that stand too close for their whole units.

#include "extraction/shared/circle_writing.h"
#include "front_end/messages/solver_limit_warning.h"
#include "front_end/messages/solver_reach.h"
#include "front_end/messages/spacing_hint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Coordinates are those of the position file, where cy is negated, so a drawing that reaches
// downwards has negative y bounds, as in box_of(50, 650, -600, -50).
CentreBox box_of(double least_x, double most_x, double least_y, double most_y) {
    // The braces fill CentreBox by position, so this order must follow the order of its members.
    return {false, least_x, most_x, least_y, most_y};
}

const std::string ROUNDING = ", and TSP solvers round every distance to a whole unit; ";

// The spacing comes in as text, so each case also pins how the number is rounded and printed: two
// significant digits at most, as in 11, 4.9 or 0.071. The wording is plural, which is why the case
// at 1 unit spells out its own sentence.
std::string spread(std::int64_t nodes, const std::string& spacing) {
    return "dravik: spread evenly over their box, the " + std::to_string(nodes) +
           " dots would stand about " + spacing + " units apart";
}

// The box holds coordinates already multiplied by 10^exponent. A width of 931 at exponent 1
// therefore stands for 93.1 as drawn. The node count needs 64 bits, as one case has 2000000000000
// dots.
struct HintCase {
    std::string name;
    CentreBox written;
    std::int64_t nodes;
    unsigned exponent;
    std::optional<std::string> hint;
};

// This ending belongs to a factor that lifts the spacing to fifty or more. Where LKH's limit stops
// the factor earlier, the expected text ends differently.
const std::string KEEPS_TRUE = " keeps the tour true to the drawing";

TEST(SpacingHint, ComesForDotsCloserThanFiftyUnitsAsWritten) {
    // The expected spacings count gaps, not dots: 400 dots in a square stand 20 to a side with 19
    // gaps, so 931 / 19 gives 49 and a hint, while 950 / 19 gives 50 and none. The factor named is
    // the smallest power of ten that reaches fifty: a spacing of 1 needs 100, as 10 would give
    // only 10. The rows with 299 and 300 dots hold the least count that gets a hint.
    const std::vector<HintCase> cases = {
        {"a 600 by 550 box of 2831 dots", box_of(50, 650, -600, -50), 2831, 0,
         spread(2831, "11") + ROUNDING + "--scale=10" + KEEPS_TRUE},
        {"the same at --scale=10: far enough", box_of(500, 6500, -6000, -500), 2831, 1,
         std::nullopt},
        {"the same at --scale=100", box_of(5000, 65000, -60000, -5000), 2831, 2, std::nullopt},
        {"a grid spaced 50 apart", box_of(0, 950, -950, 0), 400, 0, std::nullopt},
        {"a grid spaced 49 apart", box_of(0, 931, -931, 0), 400, 0,
         spread(400, "49") + ROUNDING + "--scale=10" + KEEPS_TRUE},
        {"a grid spaced 4.9 apart, at --scale=10", box_of(0, 931, -931, 0), 400, 1,
         spread(400, "4.9") + " (49 as written)" + ROUNDING + "--scale=100" + KEEPS_TRUE},
        {"a grid spaced 1 apart", box_of(0, 19, -19, 0), 400, 0,
         "dravik: spread evenly over their box, the 400 dots would stand about 1 unit apart" +
             ROUNDING + "--scale=100" + KEEPS_TRUE},
        {"a unit box of a million dots", box_of(0, 1, -1, 0), 1000000, 0,
         spread(1000000, "0.001") + ROUNDING + "--scale=100000" + KEEPS_TRUE},
        {"dots on a line", box_of(0, 2990, -5, -5), 300, 0,
         spread(300, "10") + ROUNDING + "--scale=10" + KEEPS_TRUE},
        {"every dot on one point", box_of(5, 5, -5, -5), 1000, 0, std::nullopt},
        {"299 dots", box_of(0, 10, -10, 0), 299, 0, std::nullopt},
        {"300 dots", box_of(0, 10, -10, 0), 300, 0,
         spread(300, "0.61") + ROUNDING + "--scale=100" + KEEPS_TRUE},
        {"three dots 82 units apart", box_of(0, 82, -82, 0), 3, 0, std::nullopt},
        {"no node", CentreBox{}, 0, 0, std::nullopt},
        {"no factor lifts them within LKH's limit", box_of(0, 1e5, -1e5, 0), 2000000000000, 0,
         spread(2000000000000, "0.071") + ROUNDING +
             "--scale=100, the largest that every solver takes, keeps it closest to the drawing"},
        {"nothing larger fits", box_of(0, 2e7, -1, 0), 100000000000, 0, std::nullopt},
    };
    for (const HintCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(spacing_hint(row.written, row.nodes, row.exponent), row.hint);
    }
}

// Following the hint silences it: the box times the factor it names, at
// that factor, gives no hint.
TEST(SpacingHint, FollowingItsAdviceSilencesIt) {
    const std::vector<std::pair<CentreBox, std::int64_t>> drawings = {
        {box_of(0, 527.47, -473.57, 0), 2831},  // the example heart
        {box_of(0, 527.7, -473.57, 0), 19118},  // the dense heart
        {box_of(0, 931, -931, 0), 400},           {box_of(0, 1, -1, 0), 1000000},
        {box_of(0, 1e5, -1e5, 0), 2000000000000},
    };
    for (const auto& [box, nodes] : drawings) {
        SCOPED_TRACE(nodes);
        const std::optional<std::string> hint = spacing_hint(box, nodes, 0);
        // The hint is dereferenced below, so a missing one must end the test here.
        ASSERT_TRUE(hint.has_value());
        // The nine characters of "--scale=1" are skipped, so the zeros that follow count the
        // exponent: "--scale=100 keeps" gives 2.
        const std::size_t at = hint->find("--scale=1") + 9;
        const auto exponent = static_cast<unsigned>(hint->find_first_not_of('0', at) - at);
        const double factor = SCALE_FACTORS[exponent];
        // The function expects the box as written at the exponent passed with it, so both must
        // change together: 931 at exponent 0 becomes 9310 at exponent 1.
        const CentreBox scaled = box_of(box.least_x * factor, box.most_x * factor,
                                        box.least_y * factor, box.most_y * factor);
        // The last drawing stays silent for another reason than the rest: at 100 its dots are
        // still only about 7 units apart, but a factor of 1000 would pass LKH's limit.
        EXPECT_EQ(spacing_hint(scaled, nodes, exponent), std::nullopt) << *hint;
    }
}

// No node count is needed here, since the warning depends on the extent of the box and the
// exponent alone.
struct WarningCase {
    std::string name;
    CentreBox written;
    unsigned exponent;
    std::optional<std::string> warning;
};

const std::string START = "dravik: the nodes of the position file lie up to ";
// The limits are spelled out as digits, so a change to LKH_DISTANCE_LIMIT must be matched here and
// in the expected distances.
const std::string LIMITS =
    " units apart; LKH stops beyond 21474836 units, linkern and Concorde beyond 2147483647; ";
const std::string NONE_FITS = "no --scale fits, as the drawing itself is that large";

TEST(SolverLimitWarning, NamesTheLargestFactorThatFitsEverySolver) {
    // The distance is the diagonal of the box: sides of 3.84e9 and 5.12e9 give 6400000000. At
    // exponent 6 that is 6400 as drawn, so 1000 fits with 6400000 units and 10000 does not with
    // 64000000.
    const std::vector<WarningCase> cases = {
        {"the heart at 10^4", box_of(5e5, 6.5e6, -6e6, -5e5), 4, std::nullopt},
        {"the heart at 10^5", box_of(5e6, 6.5e7, -6e7, -5e6), 5,
         START + "81394103" + LIMITS + "--scale=10000 is the largest that fits them all"},
        {"right at LKH's limit", box_of(0, LKH_DISTANCE_LIMIT, 0, 0), 0, std::nullopt},
        {"one unit beyond it", box_of(0, LKH_DISTANCE_LIMIT + 1, 0, 0), 0,
         START + "21474837" + LIMITS + NONE_FITS},
        {"beyond linkern's too", box_of(0, 3.84e9, -5.12e9, 0), 6,
         START + "6400000000" + LIMITS + "--scale=1000 is the largest that fits them all"},
        {"a drawing beyond at 10^2", box_of(-3e10, 0, 0, 1), 2,
         START + "30000000000" + LIMITS + NONE_FITS},
        {"no node", CentreBox{}, 6, std::nullopt},
    };
    for (const WarningCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(solver_limit_warning(row.written, row.exponent), row.warning);
    }
}

// The edges of the warning's two choices: a factor that brings the nodes
// exactly to LKH's limit fits; a distance of 10^15 units and more is shown
// with an exponent, one below it in whole units.
TEST(SolverLimitWarning, EdgesOfTheFactorAndOfTheDistanceText) {
    // The last row guards against overflow: the square of 8.59e303 is beyond the range of a
    // double, yet the distance must still come out finite.
    const std::vector<WarningCase> cases = {
        {"scaled by 10, exactly at the limit as drawn", box_of(0, 10 * LKH_DISTANCE_LIMIT, 0, 0), 1,
         START + "214748360" + LIMITS + "--scale=1 is the largest that fits them all"},
        {"scaled by 10, a unit beyond it as drawn", box_of(0, 10 * (LKH_DISTANCE_LIMIT + 1), 0, 0),
         1, START + "214748370" + LIMITS + NONE_FITS},
        {"just below 10^15", box_of(0, 999999999999999, 0, 0), 0,
         START + "999999999999999" + LIMITS + NONE_FITS},
        {"at 10^15", box_of(0, 1e15, 0, 0), 0, START + "1e+15" + LIMITS + NONE_FITS},
        {"beyond", box_of(0, 8.59e303, 0, 0), 0, START + "8.59e+303" + LIMITS + NONE_FITS},
    };
    for (const WarningCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(solver_limit_warning(row.written, row.exponent), row.warning);
    }
}

}  // namespace
