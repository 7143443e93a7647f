// The transform property as CSS writes it, and the origin it turns about:
// angle units, a box for percentages, and the texts that are not CSS.

#include "extraction/xml_reader/svg_values/css_transform.h"
#include "extraction/xml_reader/svg_values/transform_origin.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Percentages along x are taken of 400 and along y of 300: 50% moves the point by 200, from 1 to
// 201, and -10% by -30, from 2 to -28.
constexpr ViewportSize BOX{400.0, 300.0};

struct CssCase {
    std::string_view text;
    double x;  // where the point 1,2 goes
    double y;
};

// A centimetre is 96 / 2.54 pixels, which is 4800 / 127. A zero angle needs no unit.
TEST(CssTransform, PlacesThePointForEachFunctionAndUnit) {
    const std::vector<CssCase> cases{
        {"none", 1, 2},
        {"  NONE ", 1, 2},
        {"rotate(0.5turn)", -1, -2},
        {"rotate(-90deg)", 2, -1},
        {"rotate(200grad)", -1, -2},
        {"rotate(0)", 1, 2},
        {"translate(1cm, 0)", 1 + 4800.0 / 127.0, 2},
        {"translateX(50%)", 201, 2},
        {"translateY(-10%)", 1, -28},
        {"scaleX(-1)", -1, 2},
        {"skewY(45deg)", 1, 3},
        {"matrix(1,0,0,1,5,6)", 6, 8},
        {"\ttranslate( 1px , 2px )\n", 2, 4},
    };
    for (const CssCase& row : cases) {
        SCOPED_TRACE(row.text);
        const std::optional<AffineMatrix> matrix = read_css_transform(row.text, BOX);
        ASSERT_TRUE(matrix.has_value());
        const DrawnPoint drawn = apply(*matrix, 1.0, 2.0);
        // The comparison is exact, so quarter and half turns must leave no rounding residue of a
        // sine or cosine.
        EXPECT_EQ(drawn.x, row.x);
        EXPECT_EQ(drawn.y, row.y);
    }
}

// A quarter turn takes 1,2 to -2,1. The angle in radians is itself rounded, hence the tolerance.
TEST(CssTransform, RadiansAreTurnedIntoDegrees) {
    const std::optional<AffineMatrix> matrix =
        read_css_transform("rotate(1.5707963267948966rad)", BOX);
    ASSERT_TRUE(matrix.has_value());
    const DrawnPoint drawn = apply(*matrix, 1.0, 2.0);
    EXPECT_NEAR(drawn.x, -2.0, 1e-12);
    EXPECT_NEAR(drawn.y, 1.0, 1e-12);
}

// Without a box, lengths can still be read, but one percentage is enough to refuse the whole text.
// The keyword center needs the box too, as it depends on the box's size.
TEST(CssTransform, PercentagesNeedABox) {
    EXPECT_FALSE(read_css_transform("translate(1%)", std::nullopt).has_value());
    EXPECT_TRUE(read_css_transform("translate(1px)", std::nullopt).has_value());
    EXPECT_FALSE(read_transform_origin("center", std::nullopt).has_value());
    EXPECT_FALSE(read_transform_origin("10 1%", std::nullopt).has_value());
    const std::optional<DrawnPoint> origin = read_transform_origin("10 2", std::nullopt);
    ASSERT_TRUE(origin.has_value());
    EXPECT_EQ(origin->x, 10.0);
    EXPECT_EQ(origin->y, 2.0);
}

// The box is given here, so no text is refused for want of one. Among the reasons are a blank
// before the parenthesis, a unit on a scale, five numbers for a matrix, an empty argument, and a
// skew of 90 degrees, whose tangent has no finite value.
TEST(CssTransform, TextsThatAreNotCssAreRefused) {
    for (const std::string_view text :
         {"", "none none", "rotate(90deg) none", "rotate (90deg)", "rotate(90DEGREES)",
          "scale(2px)", "matrix(1, 0, 0, 1, 0)", "translate(1px,)", "translate(,1px)",
          "rotateZ(1deg)", "skewX(90deg)", "translate(1px, 2px, 3px)", "scale(1) ,"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(read_css_transform(text, BOX).has_value());
    }
}

}  // namespace
