// The example drawing saved as the tools that users have save it: the XML
// reader gives every dot of every layout, at its drawn place, where the
// default reader loses them.

#include "support/in_memory_conversion.h"
#include "support/memory_io.h"
#include "support/program_run.h"
#include "support/xml_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The values stay as the text between the quotes rather than as numbers, so that a rewritten
// layout repeats the same digits and any difference in the result comes from the markup around
// them.
struct Circle {
    std::string cx;
    std::string cy;
    std::string r;
};

std::string example_drawing() {
    return read_file(std::string(DRAVIK_SOURCE_DIR) + "/examples/heart.svg");
}

// The value texts of every circle of the example, in order.
std::vector<Circle> example_circles(const std::string& drawing) {
    std::vector<Circle> circles;
    auto value_after = [&drawing](std::string_view name, std::size_t from) {
        // The search runs on past the end of the element, so each circle has to carry cx, cy and r
        // itself, in double quotes and with a plain space before the name. That leading space also
        // keeps " r=" from matching the tail of a longer attribute name.
        const std::size_t start = drawing.find(name, from) + name.size();
        return drawing.substr(start, drawing.find('"', start) - start);
    };
    // Searching on from one past the last match steps over it, and the loop ends when no further
    // circle is found.
    for (std::size_t at = drawing.find("<circle"); at != std::string::npos;
         at = drawing.find("<circle", at + 1)) {
        circles.push_back(
            {value_after(" cx=\"", at), value_after(" cy=\"", at), value_after(" r=\"", at)});
    }
    return circles;
}

const std::string INKSCAPE_START =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<!-- Created with Inkscape (http://www.inkscape.org/) -->\n\n"
    "<svg\n   width=\"600\"\n   height=\"560\"\n   viewBox=\"0 0 600 560\"\n   version=\"1.1\"\n"
    "   id=\"svg1\"\n   inkscape:version=\"1.2.2 (b0a8486541, 2022-12-01)\"\n"
    "   sodipodi:docname=\"heart.svg\"\n"
    "   xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\n"
    "   xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\"\n"
    "   xmlns=\"http://www.w3.org/2000/svg\"\n   xmlns:svg=\"http://www.w3.org/2000/svg\">\n"
    "  <sodipodi:namedview\n     id=\"namedview1\"\n     pagecolor=\"#ffffff\" />\n"
    "  <defs\n     id=\"defs1\" />\n";

// One attribute a line, as Inkscape saves; `group` opens the layer.
std::string inkscape_layout(const std::vector<Circle>& circles, const std::string& group) {
    // The text in `group` has to open exactly one g element, because the return statement closes
    // one before the svg.
    std::string text = INKSCAPE_START + group;
    int id = 1;
    for (const Circle& circle : circles) {
        text +=
            "    <circle\n       style=\"fill:#000000;stroke-width:0.264583\"\n"
            "       id=\"path" +
            std::to_string(id++) + "\"\n       cx=\"" + circle.cx + "\"\n       cy=\"" + circle.cy +
            "\"\n       r=\"" + circle.r + "\" />\n";
    }
    return text + "  </g>\n</svg>\n";
}

// Everything on one line, as svgo writes.
std::string one_line_layout(const std::vector<Circle>& circles) {
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600 560\"><g>";
    for (const Circle& circle : circles) {
        text +=
            "<circle cx=\"" + circle.cx + "\" cy=\"" + circle.cy + "\" r=\"" + circle.r + "\"/>";
    }
    return text + "</g></svg>";
}

// One element a line in single quotes, inside an optional group.
std::string single_quoted_layout(const std::vector<Circle>& circles, const std::string& group) {
    // The same rule holds here: the return statement writes the closing tag of a g, so a `group`
    // left empty would make mismatched tags.
    std::string text = "<svg xmlns='http://www.w3.org/2000/svg'>\n" + group;
    for (const Circle& circle : circles) {
        text += "<circle cx='" + circle.cx + "' cy='" + circle.cy + "' r='" + circle.r + "' />\n";
    }
    return text + "</g>\n</svg>\n";
}

TEST(XmlLayouts, EveryLayoutGivesTheExampleAsTheStipplerSavedIt) {
    const std::string stippled = example_drawing();
    const std::vector<Circle> circles = example_circles(stippled);
    // The count is checked before anything is rewritten: if the extraction missed circles, the
    // generated layouts would be short too, and the comparisons below would blame the reader.
    ASSERT_EQ(circles.size(), 2831U);
    // The reference is a conversion without a reader argument. Its count of 2831 shows that the
    // default reader finds every dot of this layout, so it is fit to measure the XML reader
    // against.
    const ConversionOutput expected = convert_in_memory(stippled, {65536});
    ASSERT_EQ(expected.result.position_count, 2831);

    const std::vector<std::pair<std::string, std::string>> layouts{
        {"as the stippler saved it", stippled},
        {"Inkscape, one attribute a line",
         inkscape_layout(circles,
                         "  <g\n     inkscape:label=\"Layer 1\"\n"
                         "     inkscape:groupmode=\"layer\"\n     id=\"layer1\">\n")},
        {"svgo, everything on one line", one_line_layout(circles)},
        {"single quotes", single_quoted_layout(circles, "<g>\n")},
    };
    for (const auto& [name, drawing] : layouts) {
        SCOPED_TRACE(name);
        const ConversionOutput xml =
            convert_in_memory(drawing, {65536}, "drawing.svg", DrawingReader::XML);
        // An empty description means no difference, and a failure prints what differs instead of
        // two whole outputs.
        EXPECT_EQ(describe_difference(expected, xml), "");
    }
}

TEST(XmlLayouts, AMovedGroupMovesEveryDot) {
    const std::vector<Circle> circles = example_circles(example_drawing());
    const XmlReading stippled = read_xml_text(example_drawing());
    const std::string moved = "<g transform=\"translate(12.5,-30)\">\n";
    // The same translation is given once on a line of its own among other attributes and once
    // inside a single-quoted drawing, so the placement must not depend on how the tag is written.
    for (const std::string& drawing :
         {inkscape_layout(circles,
                          "  <g\n     id=\"layer1\"\n     transform=\"translate(12.5,-30)\">\n"),
          single_quoted_layout(circles, moved)}) {
        const XmlReading reading = read_xml_text(drawing);
        // This has to stop the test on a wrong count, since the loop below indexes the events by
        // circle.
        ASSERT_EQ(reading.events.size(), 2831U);
        for (std::size_t index = 0; index < circles.size(); ++index) {
            const double cx = std::stod(circles[index].cx);
            const double cy = std::stod(circles[index].cy);
            const double r = std::stod(circles[index].r);
            // The unmoved reading is checked first, so that a failure on the next line points to
            // the transform and not to the parsing of the numbers.
            ASSERT_EQ(stippled.events[index], circle_event(cx, cy, r));
            // A circle at (100, 50) has to arrive at (112.5, 20). The radius stays as it was,
            // because a translation does not scale.
            ASSERT_EQ(reading.events[index], circle_event(cx + 12.5, cy - 30.0, r));
        }
    }
}

}  // namespace
