/*
 * Checks that a transform list is read into one affine matrix, by sending points through it and
 * comparing where they land. A list applies from right to left, as nested groups would, and
 * compose keeps the same order with the outer matrix first. Lists that break the grammar give no
 * matrix at all, not the part read before the error.
 */
#include "extraction/xml_reader/svg_values/svg_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

// Where a transform puts one point.
struct TransformCase {
    std::string_view text;
    double x;
    double y;
    double drawn_x;
    double drawn_y;
};

TEST(SvgTransform, PlacesPointsForEveryKindOfTransform) {
    const double half_root_three = std::sqrt(3.0) / 2.0;
    // Order shows in two rows for the point (1, 1): "translate(10) scale(2)" scales to (2, 2) and
    // then moves to (12, 2), while "scale(2) translate(10)" moves to (11, 1) and then scales to
    // (22, 2). A rotation about a centre turns the offset from it: (11, 20) about (10, 20) is (1,
    // 0), which becomes (0, 1) and lands on (10, 21).
    const std::vector<TransformCase> cases{
        {"", 3.0, 4.0, 3.0, 4.0},
        {" \n ", 3.0, 4.0, 3.0, 4.0},
        {"translate(12.5,-30)", 1.0, 2.0, 13.5, -28.0},
        {"translate(5)", 1.0, 2.0, 6.0, 2.0},
        {"scale(2)", 1.0, 2.0, 2.0, 4.0},
        {"scale(2 -3)", 1.0, 2.0, 2.0, -6.0},
        {"rotate(90)", 1.0, 2.0, -2.0, 1.0},
        {"rotate(-90)", 1.0, 2.0, 2.0, -1.0},
        {"rotate(180)", 1.0, 2.0, -1.0, -2.0},
        {"rotate(450)", 1.0, 2.0, -2.0, 1.0},
        {"rotate(90 10 20)", 11.0, 20.0, 10.0, 21.0},
        {"rotate(30)", 1.0, 0.0, half_root_three, 0.5},
        {"skewX(45)", 1.0, 2.0, 3.0, 2.0},
        {"skewX(-45)", 1.0, 2.0, -1.0, 2.0},
        {"skewY(45)", 1.0, 2.0, 1.0, 3.0},
        {"skewX(30)", 0.0, 3.0, std::sqrt(3.0), 3.0},
        {"matrix(1 2 3 4 5 6)", 1.0, 1.0, 9.0, 12.0},
        {"matrix(1,2,3,4,5,6)", 1.0, 1.0, 9.0, 12.0},
        {"translate(10) scale(2)", 1.0, 1.0, 12.0, 2.0},
        {"translate(10),scale(2)", 1.0, 1.0, 12.0, 2.0},
        {"translate(10)scale(2)", 1.0, 1.0, 12.0, 2.0},
        {"scale(2) translate(10)", 1.0, 1.0, 22.0, 2.0},
        {"translate(10 , 20)", 0.0, 0.0, 10.0, 20.0},
        {"translate(10-20)", 0.0, 0.0, 10.0, -20.0},
        {"translate(.5.5)", 0.0, 0.0, 0.5, 0.5},
        {" translate ( 1e1 , -.5E1 ) ", 0.0, 0.0, 10.0, -5.0},
        {"translate(1\n2)\n\trotate(90)", 1.0, 0.0, 1.0, 3.0},
    };
    for (const TransformCase& row : cases) {
        SCOPED_TRACE(row.text);
        const std::optional<AffineMatrix> matrix = read_svg_transform(row.text);
        // Blank lists pass here too: they give the identity, not a refusal.
        ASSERT_TRUE(matrix);
        const DrawnPoint drawn = apply(*matrix, row.x, row.y);
        EXPECT_DOUBLE_EQ(drawn.x, row.drawn_x);
        EXPECT_DOUBLE_EQ(drawn.y, row.drawn_y);
    }
}

TEST(SvgTransform, QuarterTurnsAndDiagonalSkewsAreExact) {
    // Exact equality is the point here: a sine or cosine taken from a rounded multiple of pi would
    // leave a tiny remainder where these entries must be 0.
    const AffineMatrix turn = *read_svg_transform("rotate(270)");
    EXPECT_EQ(turn.a, 0.0);
    EXPECT_EQ(turn.b, -1.0);
    EXPECT_EQ(turn.c, 1.0);
    EXPECT_EQ(turn.d, 0.0);
    EXPECT_EQ(read_svg_transform("skewY(135)")->b, -1.0);
    EXPECT_EQ(read_svg_transform("skewX(180)")->c, 0.0);
}

TEST(SvgTransform, RefusesWhatIsNotATransformList) {
    // The skews by 90 and -270 degrees are well formed but have no finite tangent, so they are
    // refused along with the bad grammar. Function names are case-sensitive, and the count of
    // arguments must fit the function: rotate takes one or three, not two.
    for (const std::string_view text : {"translate",
                                        "translate()",
                                        "translate(1,)",
                                        "translate(,1)",
                                        "translate(1 2 3)",
                                        "matrix(1 2 3)",
                                        "rotate(1 2)",
                                        "scale(1px)",
                                        "skewX(90)",
                                        "skewY(-270)",
                                        "skewX(1 2)",
                                        "Translate(1)",
                                        "foo(1)",
                                        "translate(1))",
                                        "translate(1) x",
                                        "translate(1);",
                                        "translate(1),,scale(2)",
                                        "translate(1 2",
                                        "matrix(1 2 3 4 5 6 7)",
                                        "none"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(read_svg_transform(text));
    }
}

TEST(AffineMatrix, ComposesInnerFirstAndMeasuresAreas) {
    // The second argument acts first: (1, 1) is scaled to (2, 3) and then moved to (12, 3). The
    // other order would give x = 22.
    const AffineMatrix both = compose(translation(10.0, 0.0), scaling(2.0, 3.0));
    const DrawnPoint drawn = apply(both, 1.0, 1.0);
    EXPECT_EQ(drawn.x, 12.0);
    EXPECT_EQ(drawn.y, 3.0);
    EXPECT_EQ(determinant(both), 6.0);
    // Determinants multiply, and a rotation and a skew each have 1, so only the scale counts: -2 *
    // 2 = -4. The negative sign tells of a mirrored drawing.
    EXPECT_DOUBLE_EQ(determinant(*read_svg_transform("rotate(33) skewX(10) scale(-2 2)")), -4.0);
}

}  // namespace
