#include "tour_drawer/drawing/tour_svg.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The square of the tests' small problem, as positions.tsp holds it (y up).
const std::vector<Point> SQUARE = {{0, 0}, {10'000, 0}, {10'000, -10'000}, {0, -10'500}};

// The line in the drawing's coordinates; the picture's larger side 1000
// pixels, the margin a fiftieth of the line's larger side (0.21), the line
// a tenth of the dots' spacing (sqrt(10 * 10.5) / (sqrt(4) - 1) = 10.25).
TEST(TourSvg, OnePolygonInTheDrawingsCoordinates) {
    EXPECT_EQ(tour_svg(SQUARE, 1, {}),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"954.212\" height=\"1000\" "
              "viewBox=\"-0.210 -0.210 10.420 10.920\">\n"
              "<polygon fill=\"none\" stroke=\"black\" stroke-width=\"1.02\" "
              "points=\"0.000,0.000 10.000,0.000 10.000,10.000 0.000,10.500\" />\n"
              "</svg>\n");
}

// A problem written k times larger and drawn without its factor is the same
// picture: the same pixels, the view box and the line k times larger.
TEST(TourSvg, ALargerProblemDrawsTheSamePicture) {
    const std::vector<Point> wide = {{0, 0}, {400'000, 0}, {400'000, -10'000}, {0, -10'500}};
    for (const std::vector<Point>& tour : {SQUARE, wide}) {
        std::vector<Point> larger = tour;
        for (Point& vertex : larger) {
            vertex = {vertex.x * 1000, vertex.y * 1000};
        }
        const std::string svg = tour_svg(tour, 1, {});
        const std::string larger_svg = tour_svg(larger, 1, {});
        const auto attribute = [](const std::string& text, const std::string& name) {
            const std::size_t start = text.find(" " + name + "=\"") + name.size() + 3;
            return text.substr(start, text.find('"', start) - start);
        };
        EXPECT_EQ(attribute(larger_svg, "width"), attribute(svg, "width"));
        EXPECT_EQ(attribute(larger_svg, "height"), attribute(svg, "height"));
        EXPECT_DOUBLE_EQ(std::stod(attribute(larger_svg, "stroke-width")),
                         1000 * std::stod(attribute(svg, "stroke-width")));
        std::istringstream box(attribute(svg, "viewBox"));
        std::istringstream larger_box(attribute(larger_svg, "viewBox"));
        for (double value = 0, larger_value = 0; box >> value && larger_box >> larger_value;) {
            EXPECT_NEAR(larger_value, 1000 * value, 0.5);
        }
    }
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

// A line of no extent gets a margin of 10 units, and a line of 1 unit.
TEST(TourSvg, OneNodeAndNegativeCoordinates) {
    EXPECT_EQ(tour_svg({{{-2'500, 3'000}}}, 1, {}),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" "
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
    const std::vector<Case> cases = {
        {"the default", {}, "width=\"954.212\" height=\"1000\"", "1.02"},
        {"a thinner line", {0.25, std::nullopt}, "width=\"954.212\" height=\"1000\"", "0.25"},
        {"300 pixels wide", {1, 300}, "width=\"300\" height=\"314.395\"", "1"},
        {"a width with decimals", {2.5, 100.5}, "width=\"100.5\" height=\"105.322\"", "2.5"},
        {"a height rounded to three decimals", {1, 7}, "width=\"7\" height=\"7.336\"", "1"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string svg = tour_svg(SQUARE, 1, row.style);
        EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" " + row.size +
                           " viewBox=\"-0.210 -0.210 10.420 10.920\">"),
                  std::string::npos)
            << svg;
        EXPECT_NE(svg.find(" stroke-width=\"" + row.stroke + "\" "), std::string::npos) << svg;
    }
}

}  // namespace
