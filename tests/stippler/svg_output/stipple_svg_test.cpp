// The drawing's text: numbers as dravik's reader takes them, the size and
// view box, radii by the tone, and the layout the command's options give.

#include "stippler/svg_output/stipple_svg.h"
#include "stippler/command/drawing_layout.h"
#include "stippler/svg_output/drawn_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace dravik::stippler;

// append_number adds to the text it is given, so an empty string leaves just the number.
std::string drawn(double value) {
    std::string text;
    append_number(text, value);
    return text;
}

// The rows cover rounding at the third decimal (0.0004 falls to 0, 0.0005 rises to 0.001), a carry
// into the whole part (1.9996 gives 2), negative values drawn as 0, and sizes such as 1e-300 and
// 1e9 that other formatting might write with an exponent.
TEST(DrawnNumber, ThousandthsWithoutTrailingZerosSignOrExponent) {
    struct Case {
        double value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "0"},          {-0.0, "0"},       {-3, "0"},           {0.0004, "0"},
        {0.0005, "0.001"}, {0.5, "0.5"},      {0.25, "0.25"},      {0.125, "0.125"},
        {12, "12"},        {12.5004, "12.5"}, {1.9996, "2"},       {0.01, "0.01"},
        {0.0101, "0.01"},  {1e-300, "0"},     {1e9, "1000000000"}, {123456789.123, "123456789.123"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(drawn(row.value), row.text);
    }
}

// The scale applies to the centres only: at scale 2 the dot at (0.25, 1.5) is drawn at (0.5, 3),
// while width, height and radii are printed as given. The radius runs linearly with the tone: 0
// gives 0.5, 1 gives 1.5 and 0.5 gives 1.
TEST(StippleSvg, OneCircleALineAfterTheSizeAndTheComment) {
    DotDrawing drawing;
    drawing.scale = 2;
    drawing.width = 20;
    drawing.height = 10.5;
    drawing.smallest_radius = 0.5;
    drawing.largest_radius = 1.5;
    drawing.comment = "settings";
    const std::vector<Dot> dots = {{0.25, 1.5, 0}, {9.75, 5, 1}, {3, 3, 0.5}};
    EXPECT_EQ(stipple_svg(dots, drawing),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!-- settings -->\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10.5\" "
              "viewBox=\"0 0 20 10.5\">\n"
              "<circle cx=\"0.5\" cy=\"3\" r=\"0.5\"/>\n"
              "<circle cx=\"19.5\" cy=\"10\" r=\"1.5\"/>\n"
              "<circle cx=\"6\" cy=\"6\" r=\"1\"/>\n"
              "</svg>\n");
    // Inverted, the tone 1 takes the smallest radius instead of the largest.
    drawing.invert = true;
    const std::string inverted = stipple_svg({{1, 1, 1}}, drawing);
    EXPECT_NE(inverted.find("<circle cx=\"2\" cy=\"2\" r=\"0.5\"/>\n"), std::string::npos);
}

TEST(DrawingLayout, SizesRadiiAndTheComment) {
    StippleCommand command;
    command.settings.dots = 200;
    struct Case {
        const char* name;
        OutputSize size;
        double scale, width, height;
    };
    // All rows lay out an image of 400 x 200. A width of 100 gives the scale 100 / 400 = 0.25. A
    // box takes the smaller of its two ratios, so that the image fits: 1000 x 100 gives min(2.5,
    // 0.5) = 0.5, and 800 x 1000 gives min(2, 5) = 2, which enlarges it.
    const std::vector<Case> cases = {
        {"pixels", {}, 1, 400, 200},
        {"a width", {OutputSize::Kind::WIDTH, 100, 0}, 0.25, 100, 50},
        {"a box wider than the image", {OutputSize::Kind::BOX, 1000, 100}, 0.5, 200, 100},
        {"a box taller than the image", {OutputSize::Kind::BOX, 800, 1000}, 2, 800, 400},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        command.size = row.size;
        const DotDrawing drawing = drawing_layout(command, 400, 200);
        EXPECT_DOUBLE_EQ(drawing.scale, row.scale);
        EXPECT_DOUBLE_EQ(drawing.width, row.width);
        EXPECT_DOUBLE_EQ(drawing.height, row.height);
        // 200 dots on the drawing's area: the mean spacing is its side
        // over 10 for a square of side sqrt(area).
        const double spacing = std::sqrt(row.width * row.height / 200);
        // In the first row the spacing is sqrt(400 * 200 / 200) = 20, so the radii are 3 and 8.
        EXPECT_DOUBLE_EQ(drawing.smallest_radius, 0.15 * spacing);
        EXPECT_DOUBLE_EQ(drawing.largest_radius, 0.4 * spacing);
    }
    // Radii given outright replace those from the spacing and are not scaled. The size is still
    // that of the last row above, hence "scale=2" in the comment below.
    command.radius = {true, 0.25, 0.75};
    command.settings.seed = 42;
    command.settings.threads = 3;
    command.settings.tone.invert = true;
    const DotDrawing drawing = drawing_layout(command, 400, 200);
    EXPECT_EQ(drawing.smallest_radius, 0.25);
    EXPECT_EQ(drawing.largest_radius, 0.75);
    EXPECT_TRUE(drawing.invert);
    // The comment holds the settings in a fixed order. The thread count is set to 3 above yet must
    // not appear; gamma and white were not set here, so they show their defaults.
    EXPECT_EQ(drawing.comment, "dravik-stipple " DRAVIK_VERSION
                               ": dots=200 seed=42 gamma=2.05 invert white=0.98 radius=0.25,0.75 "
                               "scale=2");
}

}  // namespace
