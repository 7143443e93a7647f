/*
 * Compares the SVG text of small tours, mostly character for character, so a change of spacing or
 * attribute order fails here too. The tours are given in thousandths with y up, and the drawing
 * turns y over, divides by the scale and leaves a margin of 10 units around the points.
 */
#include "tour_drawer/drawing/tour_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The square of the tests' small problem, as positions.tsp holds it (y up).
const std::vector<Point> SQUARE = {{0, 0}, {10'000, 0}, {10'000, -10'000}, {0, -10'500}};

// The points span 10 by 10.5 units, and a margin of 10 on each side makes the size 30 by 30.5,
// starting at (-10, -10). A y of 0 must come out as 0.000, without a minus, after y is turned
// over.
TEST(TourSvg, OnePolygonInTheDrawingsCoordinates) {
    EXPECT_EQ(tour_svg(SQUARE, 1, {}),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30.000\" height=\"30.500\" "
              "viewBox=\"-10.000 -10.000 30.000 30.500\">\n"
              "<polygon fill=\"none\" stroke=\"black\" stroke-width=\"1\" "
              "points=\"0.000,0.000 10.000,0.000 10.000,10.000 0.000,10.500\" />\n"
              "</svg>\n");
}

TEST(TourSvg, AScaledProblemIsDrawnAtTheDrawingsSize) {
    std::vector<Point> scaled = SQUARE;
    for (Point& vertex : scaled) {
        // The offsets stay under half of the scale, so rounding removes them: -10'500 becomes
        // -10'500'499, which is drawn as -10'500 again.
        vertex = {vertex.x * 1000 + 7, vertex.y * 1000 - 499};
    }
    EXPECT_EQ(tour_svg(scaled, 1000, {}), tour_svg(SQUARE, 1, {}));
}

TEST(TourSvg, OneNodeAndNegativeCoordinates) {
    // A single point has a box of no size, so the margins alone make the 20 by 20 picture. The y
    // of 3 is drawn at -3, and the box starts 10 above that, at -13.
    EXPECT_EQ(tour_svg({{{-2'500, 3'000}}}, 1, {}),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20.000\" height=\"20.000\" "
              "viewBox=\"-12.500 -13.000 20.000 20.000\">\n"
              "<polygon fill=\"none\" stroke=\"black\" stroke-width=\"1\" "
              "points=\"-2.500,-3.000\" />\n"
              "</svg>\n");
}

TEST(TourSvg, StrokeWidthAndPictureWidth) {
    struct Case {
        std::string name;
        DrawingStyle style;
        std::string size;    // the root's width and height attributes
        std::string stroke;  // the polygon's stroke-width
    };
    // A given picture width sets the height by the ratio 30.5 / 30: 300 gives 305, and 7 gives
    // 7.1166..., written as 7.117. The viewBox stays the same, since only the size in pixels
    // changes.
    const std::vector<Case> cases = {
        {"the default: a pixel a unit", {}, "width=\"30.000\" height=\"30.500\"", "1"},
        {"a thinner line", {0.25, std::nullopt}, "width=\"30.000\" height=\"30.500\"", "0.25"},
        {"300 pixels wide", {1, 300}, "width=\"300\" height=\"305\"", "1"},
        {"a width with decimals", {2.5, 100.5}, "width=\"100.5\" height=\"102.175\"", "2.5"},
        {"a height rounded to three decimals", {1, 7}, "width=\"7\" height=\"7.117\"", "1"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string svg = tour_svg(SQUARE, 1, row.style);
        EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" " + row.size +
                           " viewBox=\"-10.000 -10.000 30.000 30.500\">"),
                  std::string::npos)
            << svg;
        EXPECT_NE(svg.find(" stroke-width=\"" + row.stroke + "\" "), std::string::npos) << svg;
    }
}

}  // namespace
