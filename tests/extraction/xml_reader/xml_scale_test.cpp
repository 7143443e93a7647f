// --scale with the XML reader: the node line holds each placed value (after
// every transform) times the factor, formatted as ever; the console keeps
// the placed values; a product beyond every double makes the circle an
// unknown position, with a note.

#include "extraction/conversion.h"
#include "support/in_memory_conversion.h"
#include "support/memory_io.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ConversionOutput convert_xml(const std::string& drawing, unsigned scale_exponent) {
    return convert_in_memory(drawing, {65536}, "drawing.svg", DrawingReader::XML, {},
                             ConsoleWatch::UNWATCHED, CircleWriting{scale_exponent, true});
}

// The node lines of a conversion, from the first to the end mark.
std::string node_lines(const ConversionOutput& output) {
    const std::size_t start = output.positions.find("NODE_COORD_SECTION\r\n");
    return start == std::string::npos ? "" : output.positions.substr(start + 20);
}

TEST(XmlScale, NodeLinesHoldThePlacedValuesTimesTheFactor) {
    const std::string drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
        "<g transform=\"translate(12.5,-30)\">\n"
        "  <circle\n     cx=\"10\"\n     cy='20'\n     r=\"5\" />\n"
        "</g><circle r=\"1\" cy=\"-7.25\" cx=\"-1e1\"/><circle cx=\"1in\" cy=\"0\" r=\"2\"/>\n"
        "<g transform=\"rotate(90) scale(0.5)\"><circle cx=\"3\" cy=\"0.0625\" r=\"4\"/></g>\n"
        "<circle cx=\"-0\" cy=\"-0\"/>\n"
        "</svg>\n";
    const ConversionOutput unscaled = convert_xml(drawing, 0);
    struct ScaledCase {
        unsigned exponent;
        std::string node_lines;
    };
    const std::vector<ScaledCase> cases = {
        {1,
         "1 225.000 100.000\r\n2 -100.000  72.500\r\n3 960.000  -0.000\r\n"
         "4  -0.312 -15.000\r\n5  -0.000   0.000\r\nEOF"},
        {3,
         "1 22500.000 10000.000\r\n2 -10000.000 7250.000\r\n3 96000.000  -0.000\r\n"
         "4 -31.250 -1500.000\r\n5  -0.000   0.000\r\nEOF"},
        {6,
         "1 22500000.000 10000000.000\r\n2 -10000000.000 7250000.000\r\n"
         "3 96000000.000  -0.000\r\n4 -31250.000 -1500000.000\r\n5  -0.000   0.000\r\nEOF"},
    };
    for (const ScaledCase& row : cases) {
        SCOPED_TRACE("10^" + std::to_string(row.exponent));
        const ConversionOutput scaled = convert_xml(drawing, row.exponent);
        EXPECT_EQ(scaled.result.status, ConversionStatus::CONVERTED);
        EXPECT_EQ(node_lines(scaled), row.node_lines);
        EXPECT_EQ(scaled.console, unscaled.console);
        EXPECT_TRUE(scaled.notes.empty());
    }
}

// A value that the factor takes beyond the largest double: that circle is
// an unknown position, with a note that names it; the others are written.
TEST(XmlScale, AProductBeyondEveryDoubleIsAnUnknownPosition) {
    const std::string drawing =
        "<svg>\n<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx=\"1e305\" cy=\"2\"/>\n"
        "<g transform=\"matrix(1e300 0 0 1e-300 0 0)\"><circle cx=\"2e5\" cy=\"-1\"/></g>\n"
        "<circle cx=\"4\" cy=\"5\" r=\"6\"/>\n</svg>";
    const ConversionOutput unscaled = convert_xml(drawing, 0);
    EXPECT_EQ(unscaled.result.position_count, 4);
    EXPECT_TRUE(unscaled.notes.empty());

    const ConversionOutput scaled = convert_xml(drawing, 4);
    EXPECT_EQ(scaled.result.status, ConversionStatus::CONVERTED);
    EXPECT_EQ(scaled.result.position_count, 2);
    EXPECT_EQ(scaled.result.unknown_count, 2);
    EXPECT_EQ(node_lines(scaled), "1 10000.000 -20000.000\r\n2 40000.000 -50000.000\r\nEOF");
    EXPECT_EQ(scaled.console,
              " file: drawing.svg\n"
              " pos.:   1.000   2.000 / rad.:   3.000             \r"
              " unknown position...\n"
              " unknown position...\n"
              " pos.:   4.000   5.000 / rad.:   6.000             \r"
              " number of positions: 2                  \n");
    EXPECT_EQ(scaled.notes,
              (std::vector<std::string>{
                  "drawing.svg: the circle at (1e+305, 2) is beyond the numbers dravik writes at "
                  "--scale=10000; it is an unknown position",
                  "drawing.svg: the circle at (2e+305, -1e-300) is beyond the numbers dravik "
                  "writes at --scale=10000; it is an unknown position"}));
}

}  // namespace
