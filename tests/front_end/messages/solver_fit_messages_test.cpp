// The two standard-error lines about the solvers that read the position
// file: the warning for nodes further apart than their distances hold, and
// the hint for dots that stand too close for their whole units.

#include "front_end/messages/solver_limit_warning.h"
#include "front_end/messages/solver_reach.h"
#include "front_end/messages/spacing_hint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Takes both x bounds before both y bounds. The leading false goes with boxes that hold nodes; the
// rows without nodes use CentreBox{} instead.
CentreBox box_of(double least_x, double most_x, double least_y, double most_y) {
    return {false, least_x, most_x, least_y, most_y};
}

const std::string ROUNDING = ", and TSP solvers round every distance to a whole unit; ";

// Another test file here has a HintCase with other members; the unnamed namespace keeps the two
// apart if both are linked into one program.
struct HintCase {
    std::string name;
    CentreBox written;
    std::int64_t nodes;
    // The power of ten by which the box is already scaled: 1 stands for --scale=10.
    unsigned exponent;
    std::optional<std::string> hint;
};

TEST(SpacingHint, ComesForDotsCloserThanAThousandUnitsAsWritten) {
    // The spacings agree with a grid that fills the box: 100 dots over 8991 units have 9 gaps a
    // side, so 999. The factor is the smallest power of ten that brings the spacing to 1000: 11
    // needs 100 (1100), and 10 also needs 100, as exactly 1000 is enough. The solvers' limit comes
    // first, though: 0.71 would need 10000, but a side of 1e6 would then be 1e10, so 1000 is
    // offered. At 2e9 even a factor of 10 goes beyond the limit, and no hint comes.
    const std::vector<HintCase> cases = {
        {"a 600 by 550 box of 2831 dots", box_of(50, 650, -600, -50), 2831, 0,
         "dravik: the dots stand about 11 units apart" + ROUNDING +
             "--scale=100 keeps the tour true to the drawing"},
        {"the same at --scale=10", box_of(500, 6500, -6000, -500), 2831, 1,
         "dravik: the dots stand about 11 units apart (110 as written)" + ROUNDING +
             "--scale=100 keeps the tour true to the drawing"},
        {"the same at --scale=100: far enough", box_of(5000, 65000, -60000, -5000), 2831, 2,
         std::nullopt},
        {"a grid spaced 2000 apart", box_of(0, 18000, -18000, 0), 100, 0, std::nullopt},
        {"a grid spaced 999 apart", box_of(0, 8991, -8991, 0), 100, 0,
         "dravik: the dots stand about 999 units apart" + ROUNDING +
             "--scale=10 keeps the tour true to the drawing"},
        {"a unit box of a million dots", box_of(0, 1, -1, 0), 1000000, 0,
         "dravik: the dots stand about 0.001 units apart" + ROUNDING +
             "--scale=1000000 keeps the tour true to the drawing"},
        {"dots on a line", box_of(0, 90, -5, -5), 10, 0,
         "dravik: the dots stand about 10 units apart" + ROUNDING +
             "--scale=100 keeps the tour true to the drawing"},
        {"every dot on one point", box_of(5, 5, -5, -5), 10, 0, std::nullopt},
        {"two nodes", box_of(0, 1, -1, 0), 2, 0, std::nullopt},
        {"no node", CentreBox{}, 0, 0, std::nullopt},
        {"no factor lifts them within the solvers' limit", box_of(0, 1e6, -1e6, 0), 2000000000000,
         0,
         "dravik: the dots stand about 0.71 units apart" + ROUNDING +
             "--scale=1000, the largest that the solvers take, keeps it closest to the drawing"},
        {"nothing larger fits", box_of(0, 2e9, -1, 0), 100000000000, 0, std::nullopt},
    };
    for (const HintCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(spacing_hint(row.written, row.nodes, row.exponent), row.hint);
    }
}

struct WarningCase {
    std::string name;
    CentreBox written;
    unsigned exponent;
    std::optional<std::string> warning;
};

// The distance is the diagonal of the box: sides of 3.84e9 and 5.12e9 give 6.4e9. Dividing by ten
// once gives 6.4e8, which fits, so the factor goes from 10^6 to 10^5. At 10^2, 3e10 needs two such
// steps, which leaves --scale=1.
TEST(SolverLimitWarning, NamesTheLargestFactorThatFits) {
    const std::string START = "dravik: the nodes of the position file lie up to ";
    // Spelled out as digits, so a changed limit must be changed here too.
    const std::string LIMIT =
        " units apart, more than the 2147483647 that TSP solvers' distances "
        "hold; ";
    // A distance equal to the limit is still allowed. The row one unit beyond needs
    // SOLVER_DISTANCE_LIMIT to be wider than a 32-bit int, or the sum would overflow. It has
    // exponent 0, so no smaller factor is left to suggest.
    const std::vector<WarningCase> cases = {
        {"the heart at 10^6", box_of(5e7, 6.5e8, -6e8, -5e7), 6, std::nullopt},
        {"right at the limit", box_of(0, SOLVER_DISTANCE_LIMIT, 0, 0), 0, std::nullopt},
        {"a 4K poster at 10^6", box_of(0, 3.84e9, -5.12e9, 0), 6,
         START + "6400000000" + LIMIT + "--scale=100000 is the largest that fits"},
        {"one unit beyond", box_of(0, SOLVER_DISTANCE_LIMIT + 1, 0, 0), 0,
         START + "2147483648" + LIMIT + "no --scale fits, as the drawing itself is that large"},
        {"a drawing beyond at 10^2", box_of(-3e10, 0, 0, 1), 2,
         START + "30000000000" + LIMIT + "--scale=1 is the largest that fits"},
        {"no node", CentreBox{}, 6, std::nullopt},
    };
    for (const WarningCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(solver_limit_warning(row.written, row.exponent), row.warning);
    }
}

}  // namespace
