#include "extraction/xml_reader/xml_drawing.h"
#include "support/memory_io.h"
#include "support/xml_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Events = std::vector<std::string>;

const std::string SVG_START = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
const std::string SVG_END = "</svg>\n";

std::string drawing(std::string_view body) {
    return "<?xml version=\"1.0\"?>\n" + SVG_START + std::string(body) + SVG_END;
}

std::string at(double cx, double cy, double r) {
    return circle_event(cx, cy, r);
}

// Cuts of the drawing into reads: every result must be the same whatever
// the cut.
const std::vector<std::vector<std::size_t>> CHUNKINGS{
    {65536}, {1}, {7}, {199}, {2, 3, 5, 11, 13, 1, 64}, {4096},
};

// In the events a note stands just before the unknown position it explains; circles that share an
// unreadable ancestor share its one note.
struct DrawingCase {
    std::string_view name;
    std::string drawing;
    Events events;
};

// Each cut reads the drawing from its start. The expectations do not end the loop, so a failure
// shows for which cuts it happens; the trace names a cut by its first size, which differs in all
// six.
void expect_read_as(const DrawingCase& row) {
    SCOPED_TRACE(row.name);
    for (const std::vector<std::size_t>& chunking : CHUNKINGS) {
        SCOPED_TRACE("first read of " + std::to_string(chunking.front()) + " bytes");
        const XmlReading reading = read_xml_text(row.drawing, chunking);
        EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
        EXPECT_EQ(reading.events, row.events);
    }
}

const Events THREE{at(10, 20, 5), at(123.4567, 0, 1.5), at(0.0625, 1234.5, 0)};

// Character references 49 and x32 stand for the digits 1 and 2, and the entity five for 5, so
// values must be taken after references are resolved. In the row with comments and CDATA, text
// that looks like a circle must add no event. In the last row a circle inside a circle is not
// drawn, so there are three events and not four.
TEST(XmlDrawing, ReadsEveryLayoutOfTheSameCircles) {
    const std::vector<DrawingCase> cases{
        {"one element a line",
         drawing("<circle cx=\"10\" cy=\"20\" r=\"5\" />\n"
                 "<circle cx=\"123.4567\" cy=\"0\" r=\"1.5\" />\n"
                 "<circle cx=\"0.0625\" cy=\"1234.5\" r=\"0\" />\n"),
         THREE},
        {"one attribute a line",
         drawing("  <g\n     id=\"layer1\">\n"
                 "    <circle\n       style=\"fill:#000000\"\n       id=\"path1\"\n"
                 "       cx=\"10\"\n       cy=\"20\"\n       r=\"5\" />\n"
                 "    <circle\n       cx=\"123.4567\"\n       cy=\"0\"\n       r=\"1.5\" />\n"
                 "    <circle\n       cx=\"0.0625\"\n       cy=\"1234.5\"\n       r=\"0\" />\n"
                 "  </g>\n"),
         THREE},
        {"everything on one line",
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><g><circle cx=\"10\" cy=\"20\" r=\"5\"/>"
         "<circle cx=\"123.4567\" cy=\"0\" r=\"1.5\"/><circle cx=\"0.0625\" cy=\"1234.5\" "
         "r=\"0\"/></g></svg>",
         THREE},
        {"single and mixed quotes",
         drawing("<circle cx='10' cy='20' r='5'/>\n"
                 "<circle cx=\"123.4567\" cy='0' r = \"1.5\"/>\n"
                 "<circle cx\n=\n'0.0625' cy='1234.5' r=\"0\"/>\n"),
         THREE},
        {"attributes in every order, between others",
         drawing("<circle r=\"5\" cy=\"20\" cx=\"10\"/>\n"
                 "<circle filter=\"url(#f)\" cy=\"0\" fill=\"red\" r=\"1.5\" cx=\"123.4567\"/>\n"
                 "<circle cy=\"1234.5\" r=\"0\" id=\"c\" cx=\"0.0625\"/>\n"),
         THREE},
        {"entity and character references",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY five \"5\"><!ENTITY x \"cx\">]>\n" +
             SVG_START +
             "<circle cx=\"&#49;0\" cy=\"&#x32;0\" r=\"&five;\"/>\n"
             "<circle cx=\"123.45&#54;7\" cy=\"0\" r=\"1.5\"/>\n"
             "<circle cx=\"0.0625\" cy=\"1234.5\" r=\"&#x30;\"/>\n" +
             SVG_END,
         THREE},
        {"comments, CDATA, processing instructions and text with circle texts",
         drawing("<!-- <circle cx=\"1\" cy=\"1\" r=\"1\"/> cx=\" -->\n"
                 "<circle cx=\"10\" cy=\"20\" r=\"5\"/>\n"
                 "<text>&lt;circle cx=\"2\" cy=\"2\" r=\"2\"/&gt;</text>\n"
                 "<style><![CDATA[ <circle cx=\"3\" cy=\"3\" r=\"3\"/> ]]></style>\n"
                 "<?circle cx=\"4\" cy=\"4\" r=\"4\"?>\n"
                 "<desc>circle cx=\"5\" cy=\"5\" r=\"5\"</desc>\n"
                 "<circle cx=\"123.4567\" cy=\"0\" r=\"1.5\"/><circle cx=\"0.0625\" "
                 "cy=\"1234.5\" r=\"0\"/>\n"),
         THREE},
        {"circles with children and end tags",
         drawing("<circle cx=\"10\" cy=\"20\" r=\"5\"><title>a dot</title></circle>\n"
                 "<circle cx=\"123.4567\" cy=\"0\" r=\"1.5\"></circle>\n"
                 "<circle cx=\"0.0625\" cy=\"1234.5\" r=\"0\"><circle cx=\"1\"/></circle>\n"),
         THREE},
    };
    for (const DrawingCase& row : cases) {
        expect_read_as(row);
    }
}

// Units become user units at 96 an inch: 3pt is 3 / 72 of an inch or 4, 2pc is 2 × 16 = 32, 254mm
// is ten inches or 960, and 1Q, a quarter of a millimetre, is 120 / 127. Values below the smallest
// double become zero and keep their sign, so -1e-400 is -0.0; under scale(1e-400) the circle falls
// on the translated point 0,2 and is still placed.
TEST(XmlDrawing, AbsentValuesAreZeroAndUnitsAreConverted) {
    const std::vector<DrawingCase> cases{
        {"absent values",
         drawing("<circle/>\n<circle cx=\"1\"/>\n<circle cy=\"2\" r=\"0\"/>\n"),
         {at(0, 0, 0), at(1, 0, 0), at(0, 2, 0)}},
        {"signs and exponents",
         drawing("<circle cx=\"-12.5\" cy=\"+1e3\" r=\".5\"/>\n"
                 "<circle cx=\"1E-2\" cy=\"-.25e+2\" r=\"2.\"/>\n"),
         {at(-12.5, 1000, 0.5), at(0.01, -25, 2)}},
        {"numbers too small for a double",
         drawing("<circle cx=\"1e-400\" cy=\"-1e-400\" r=\"2.5e-999mm\"/>\n"
                 "<g transform=\"translate(1e-400 2) scale(1e-400)\"><circle cx=\"1\"/></g>\n"),
         {at(0, -0.0, 0), at(0, 2, 0)}},
        {"units",
         drawing("<circle cx=\"12px\" cy=\"1in\" r=\"3pt\"/>\n"
                 "<circle cx=\" 2pc \" cy=\"254mm\" r=\"1Q\"/>\n"),
         {at(12, 96, 4), at(32, 960, 120.0 / 127.0)}},
    };
    for (const DrawingCase& row : cases) {
        expect_read_as(row);
    }
}

// 4800 / 127 is 96 / 2.54 in whole numbers. The expectations multiply first and divide last; a
// factor worked out beforehand is rounded once more and could differ in the last bit.
TEST(XmlDrawing, ConvertedUnitsComeFromOneMultiplicationAndOneDivision) {
    const XmlReading reading = read_xml_text(drawing("<circle cx=\"1cm\" cy=\"7mm\" r=\"3Q\"/>"));
    EXPECT_EQ(reading.events,
              Events{at(1.0 * 4800.0 / 127.0, 7.0 * 480.0 / 127.0, 3.0 * 120.0 / 127.0)});
}

// An unprefixed circle under a prefixed root has no namespace and counts, so 4 is placed; where
// the default namespace is another one, 3 is not. The scale(10) on x:g belongs to an element of
// another namespace and is not applied: 6 stays 6.
TEST(XmlDrawing, CountsOnlyCirclesOfTheSvgNamespaceOrOfNone) {
    expect_read_as(
        {"namespaces",
         "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:x=\"urn:other\">\n"
         "<svg:circle cx=\"1\" cy=\"1\" r=\"1\"/>\n"
         "<x:circle cx=\"2\" cy=\"2\" r=\"2\"/>\n"
         "<g xmlns=\"urn:other\"><circle cx=\"3\" cy=\"3\" r=\"3\"/></g>\n"
         "<circle cx=\"4\" cy=\"4\" r=\"4\"/>\n"
         "<g xmlns=\"http://www.w3.org/2000/svg\"><circle cx=\"5\" cy=\"5\" r=\"5\"/></g>\n"
         "<x:g transform=\"scale(10)\"><svg:circle cx=\"6\" cy=\"6\" r=\"6\"/></x:g>\n"
         "</svg:svg>\n",
         {at(1, 1, 1), at(4, 4, 4), at(5, 5, 5), at(6, 6, 6)}});
    expect_read_as({"no svg element", "<circle cx=\"7\" cy=\"8\" r=\"9\"/>", {at(7, 8, 9)}});
}

// The unreadable transform on the containers gives no note: nothing inside them is drawn, so no
// position is lost by it.
TEST(XmlDrawing, LeavesOutCirclesInContainersThatAreNotDrawn) {
    std::string body;
    for (const std::string_view container :
         {"defs", "symbol", "clipPath", "mask", "pattern", "marker"}) {
        body += "<" + std::string(container) + " transform=\"bad\"><g><circle cx=\"9\"/></g>" +
                "<circle cx=\"9\"/></" + std::string(container) + ">\n";
    }
    // Names are matched with their case: <clippath> is an element that SVG
    // does not define, and nothing inside it is drawn either.
    body += "<circle cx=\"1\"/>\n<clippath><circle cx=\"2\"/></clippath>\n";
    // Outside defs, a nested svg with such a viewBox and width gives a note and unknown positions,
    // as the root here has no size for the 50% to refer to; inside defs it must stay silent.
    body += "<defs><svg width=\"50%\" viewBox=\"0 0 1 1\"><circle cx=\"9\"/></svg></defs>\n";
    body += "<circle cx=\"3\"/>\n";
    expect_read_as({"hidden containers", drawing(body), {at(1, 0, 0), at(3, 0, 0)}});
}

// A radius is scaled by the square root of the determinant's absolute value: scale(2, 8) gives
// sqrt(16) = 4, while mirrors and skews give 1. rotate(90) takes x,y to -y,x, so 1,2 goes to -2,1;
// turned about 1,1 the same circle goes to 0,1.
TEST(XmlDrawing, AppliesTheTransformsOfTheCircleAndOfEveryAncestor) {
    // The circle's own transform is applied first and the outermost group's last: 1,2 moved by 1,1
    // is 2,3, scaled by 2 is 4,6 and moved by 100 is 104,6. A list works the same way from right
    // to left, so a translate(10) followed by a scale(3) takes 1,1 to 3,3 and then to 13,3.
    const std::vector<DrawingCase> cases{
        {"a moved group",
         drawing("<g transform=\"translate(12.5,-30)\">\n<circle cx=\"10\" cy=\"20\" r=\"5\"/>\n"
                 "</g>\n<circle cx=\"10\" cy=\"20\" r=\"5\"/>\n"),
         {at(22.5, -10, 5), at(10, 20, 5)}},
        {"each kind",
         drawing("<g transform=\"matrix(2 0 0 2 1 1)\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></g>\n"
                 "<g transform=\"translate(5)\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></g>\n"
                 "<g transform=\"scale(2, 8)\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></g>\n"
                 "<g transform=\"rotate(90)\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></g>\n"
                 "<g transform=\"rotate(90 1 1)\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></g>\n"
                 "<g transform=\"skewX(45)\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></g>\n"
                 "<g transform=\"skewY(45)\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></g>\n"),
         {at(3, 5, 2), at(6, 2, 1), at(2, 16, 4), at(-2, 1, 1), at(0, 1, 1), at(3, 2, 1),
          at(1, 3, 1)}},
        {"nested groups and the circle's own transform",
         drawing("<g transform=\"translate(100 0)\"><g><g transform=\"scale(2)\">\n"
                 "<circle cx=\"1\" cy=\"2\" r=\"1\" transform=\"translate(1,1)\"/>\n"
                 "<circle cx=\"1\" cy=\"2\" r=\"1\"/>\n</g>\n"
                 "<circle cx=\"1\" cy=\"2\" r=\"1\"/>\n</g></g>\n"
                 "<circle cx=\"1\" cy=\"2\" r=\"1\" transform=\"rotate(90)\"/>\n"),
         {at(104, 6, 2), at(102, 4, 2), at(101, 2, 1), at(-2, 1, 1)}},
        {"a list on the group",
         drawing("<g transform=\"translate(10) , scale(3)\">"
                 "<circle cx=\"1\" cy=\"1\" r=\"1\"/></g>"),
         {at(13, 3, 3)}},
        // A mirror turns the determinant negative; the radius stays as drawn.
        {"a mirrored circle and a mirrored group",
         drawing("<circle cx=\"1\" cy=\"2\" r=\"3\" transform=\"scale(-1,1)\"/>\n"
                 "<g transform=\"scale(-1,1)\"><circle cx=\"1\" cy=\"2\" r=\"3\"/></g>\n"),
         {at(-1, 2, 3), at(-1, 2, 3)}},
        {"a transform on the root",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" transform=\"translate(1 2)\">"
         "<circle cx=\"1\" cy=\"1\" r=\"1\"/></svg>",
         {at(2, 3, 1)}},
    };
    for (const DrawingCase& row : cases) {
        expect_read_as(row);
    }
}

// The evenly scaled box has the factor 100 / 50 = 2, so 1,2 lands on 10 + 2, 20 + 4. In the 200 ×
// 100 viewport the box of 100 × 100 leaves 100 to spare in x, and half of it puts the box's corner
// 10,10 at 50,0. Nested twice, x is 1000 + 96 + 10 × 1 = 1106 and y is 10 × (1 + 1) = 20.
TEST(XmlDrawing, PlacesNestedSvgViewports) {
    // A width that cannot be resolved matters here only together with a viewBox: a width of 50%
    // alone gives no note. A size of 0, of the viewport or of the viewBox, draws nothing and gives
    // no note either. An svg that is not handled is noted once, however many circles it holds: the
    // last one has two unknown positions after one note.
    const std::vector<DrawingCase> cases{
        {"an offset",
         drawing("<svg x=\"10\" y=\"20\" width=\"50%\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></svg>"),
         {at(11, 22, 1)}},
        {"a viewBox scaled evenly",
         drawing("<svg x=\"10\" y=\"20\" width=\"100\" height=\"100\" viewBox=\"0 0 50 50\">"
                 "<circle cx=\"1\" cy=\"2\" r=\"1\"/></svg>"),
         {at(12, 24, 2)}},
        {"a viewBox centred in a wider viewport",
         drawing(
             "<svg width=\"200\" height=\"100\" viewBox=\"10,10,100,100\" "
             "preserveAspectRatio=\"xMidYMid meet\"><circle cx=\"10\" cy=\"10\" r=\"1\"/></svg>"),
         {at(50, 0, 1)}},
        {"nested twice, inside a group",
         drawing("<g transform=\"translate(1000)\"><svg x=\"1in\" width=\"10\" height=\"10\" "
                 "viewBox=\"0 0 1 1\"><svg y=\"1\"><circle cx=\"1\" cy=\"1\" r=\"1\"/></svg>"
                 "</svg></g>"),
         {at(1106, 20, 10)}},
        {"the root's viewBox and size are not applied",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" x=\"5\" width=\"10\" height=\"10\" "
         "viewBox=\"0 0 1 1\"><circle cx=\"1\" cy=\"1\" r=\"1\"/></svg>",
         {at(1, 1, 1)}},
        {"a viewport of no size draws nothing",
         drawing("<svg width=\"0\"><circle cx=\"1\"/></svg>"
                 "<svg width=\"1\" height=\"1\" viewBox=\"0 0 0 1\"><circle cx=\"2\"/></svg>"
                 "<circle cx=\"3\"/>"),
         {at(3, 0, 0)}},
        {"cases not handled",
         drawing("<svg x=\"10%\"><circle/></svg>\n"
                 "<svg width=\"100%\" height=\"100\" viewBox=\"0 0 1 1\"><circle/></svg>\n"
                 "<svg viewBox=\"0 0 1 1\"><circle/></svg>\n"
                 "<svg width=\"1\" height=\"1\" viewBox=\"0 0 1\"><circle/></svg>\n"
                 "<svg width=\"1\" height=\"2\" viewBox=\"0 0 1 1\" preserveAspectRatio=\"xMidYMid "
                 "crop\"><circle/><circle/></svg>\n"),
         {"note drawing.svg:3:1: a nested svg with an x or y that is not a length is not "
          "handled; the circles inside are unknown positions",
          "unknown",
          "note drawing.svg:4:1: a nested svg with a viewBox and a width or height that is not "
          "a length is not handled; the circles inside are unknown positions",
          "unknown",
          "note drawing.svg:5:1: a nested svg with a viewBox and a width or height that is not "
          "a length is not handled; the circles inside are unknown positions",
          "unknown",
          "note drawing.svg:6:1: a nested svg with a viewBox that is not four numbers is not "
          "handled; the circles inside are unknown positions",
          "unknown",
          "note drawing.svg:7:1: a nested svg with a preserveAspectRatio that is not an "
          "alignment and meet or slice is not handled; the circles inside are unknown positions",
          "unknown", "unknown"}},
    };
    for (const DrawingCase& row : cases) {
        expect_read_as(row);
    }
}

// An empty cx is a fault, unlike an absent one, which is 0. A circle gets one note, for its first
// bad value: with a cy of 2em and an r of abc, cy alone is named. Values are shown after entities
// are resolved and cut after 40 characters, so 50 nines and a percent sign appear as 40 nines and
// three dots. The column is that of the circle's start tag: 16 follows a first circle of 15
// characters.
TEST(XmlDrawing, ValuesThatCannotBePlacedGiveUnknownPositionsWithANote) {
    expect_read_as(
        {"values",
         drawing("<circle cx=\"50%\" cy=\"1\" r=\"1\"/>\n"
                 "  <circle cx=\"1\" cy=\"2em\" r=\"abc\"/>\n"
                 "<circle cx=\"\"/><circle cx=\"1&amp;\"/>\n"
                 "<circle cx=\"1\" transform=\"spin(3)\"/>\n"
                 "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n"
                 "<circle cx=\"" +
                 std::string(50, '9') + "%\"/>\n"),
         {"note drawing.svg:3:1: cx=\"50%\" is not a number dravik can place", "unknown",
          "note drawing.svg:4:3: cy=\"2em\" is not a number dravik can place", "unknown",
          "note drawing.svg:5:1: cx=\"\" is not a number dravik can place", "unknown",
          "note drawing.svg:5:16: cx=\"1&\" is not a number dravik can place", "unknown",
          "note drawing.svg:6:1: transform=\"spin(3)\" is not a transform dravik can apply",
          "unknown", at(1, 2, 3),
          "note drawing.svg:8:1: cx=\"" + std::string(40, '9') +
              "...\" is not a number dravik can place",
          "unknown"}});
}

// Values that are numbers each, but whose place or radius comes out beyond a
// double: by a unit, a nested viewport, a transform, or the product of
// several. Each circle is an unknown position with a note, never a node at
// an endless place; a circle beside it is still placed.
TEST(XmlDrawing, PlacesBeyondADoubleGiveUnknownPositionsWithANote) {
    // The faulty circle stands at the start of the second line of each body, so one note at 4:1
    // fits them all.
    const std::string beyond =
        "note drawing.svg:4:1: the circle's centre or radius is beyond the numbers dravik can "
        "place";
    // The largest double is about 1.8e308. Two offsets of 1.7e308 add up beyond it, the box scales
    // by 1e300 / 1e-300, and two scales of 1e200 multiply to 1e400. With the matrix, x is 1e308 ×
    // 10 - 1e308 × 10, infinity less infinity, which is nan, so a check for infinity alone would
    // miss it.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"a unit", "<g>\n<circle cx=\"1e308in\"/>\n</g>"},
        {"a unit on the radius", "<g>\n<circle r=\"1e308pc\"/>\n</g>"},
        {"a unit on cy", "<g>\n<circle cy=\"-1.7e308mm\"/>\n</g>"},
        {"a nested viewport's offset", "<svg x=\"1.7e308\">\n<circle cx=\"1.7e308\"/>\n</svg>"},
        {"a nested viewport's scale",
         "<svg width=\"1e300\" height=\"1e300\" viewBox=\"0 0 1e-300 1e-300\">\n"
         "<circle cx=\"1\"/>\n</svg>"},
        {"a transform", "<g transform=\"scale(1e300)\">\n<circle cx=\"1e300\"/>\n</g>"},
        {"the circle's own transform",
         "<g>\n<circle cx=\"1e300\" transform=\"scale(1e300)\"/>\n</g>"},
        {"the product of two transforms",
         "<g transform=\"scale(1e200)\"><g transform=\"scale(1e200)\">\n<circle "
         "r=\"1\"/>\n</g></g>"},
        {"a transform list",
         "<g transform=\"translate(1.7e308) translate(1.7e308)\">\n<circle/>\n</g>"},
        {"endless terms that cancel into nan",
         "<g transform=\"matrix(1e308 0 -1e308 1 0 0)\">\n<circle cx=\"10\" cy=\"10\"/>\n</g>"},
    };
    for (const auto& [name, body] : cases) {
        expect_read_as({name,
                        drawing(std::string(body) + "\n<circle cx=\"1\"/>\n"),
                        {beyond, "unknown", at(1, 0, 0)}});
    }
}

// The outer group's fault reaches both circles; the readable scale(2) on the inner group does not
// help the one inside it. The note comes once, at the outer group's tag, and the circle after the
// group is placed again.
TEST(XmlDrawing, ATransformThatCannotBeReadMakesTheCirclesInsideUnknown) {
    expect_read_as({"bad group transform",
                    drawing("<g transform=\"translate(1\"><g transform=\"scale(2)\">"
                            "<circle/></g><circle/></g>\n<circle cx=\"1\"/>\n"),
                    {"note drawing.svg:3:1: transform=\"translate(1\" is not a transform "
                     "dravik can apply; the circles inside are unknown positions",
                     "unknown", "unknown", at(1, 0, 0)}});
}

// The drawing's text in UTF-16 with its byte order mark.
std::string utf16(std::string_view ascii, bool big_end_first) {
    // For ASCII text a UTF-16 unit is the character's byte and a zero byte, the zero first when
    // the big end comes first: 'A' is 00 41 or 41 00. Other characters would come out wrong.
    std::string bytes = big_end_first ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        if (big_end_first) {
            // Added as a single char: a string literal holding just a zero would append nothing.
            bytes += '\0';
        }
        bytes += c;
        if (!big_end_first) {
            bytes += '\0';
        }
    }
    return bytes;
}

TEST(XmlDrawing, ReadsEveryEncodingExpatReads) {
    const std::string body = SVG_START +
                             "<circle cx=\"10\" cy=\"20\" r=\"5\"/>\n"
                             "<circle cx=\"-1.5\" cy=\"2e3\" r=\"0.25\"/>\n" +
                             SVG_END;
    const Events both{at(10, 20, 5), at(-1.5, 2000, 0.25)};
    // Byte E9 before a blank is not UTF-8, so the ISO-8859-1 row passes only if the declared
    // encoding is followed. Reads of one byte also split the marks and the two-byte characters.
    const std::vector<DrawingCase> cases{
        {"UTF-16, little end first", utf16("<?xml version=\"1.0\"?>\n" + body, false), both},
        {"UTF-16, big end first", utf16(body, true), both},
        // expat tells this encoding from the first two bytes, whatever the reads
        {"UTF-16 without its mark", utf16(body, true).substr(2), both},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + body, both},
        {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- caf\xE9 -->" + body,
         both},
        {"US-ASCII", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n" + body, both},
    };
    for (const DrawingCase& row : cases) {
        expect_read_as(row);
    }
}

// The handler is set to fail at its third circle. That one is still recorded, but none of the
// seven after it, and the read ends as STOPPED and not as DONE.
TEST(XmlDrawing, AHandlerThatFailsStopsTheRead) {
    std::string body;
    for (int index = 0; index < 10; ++index) {
        body += "<circle cx=\"" + std::to_string(index) + "\"/>\n";
    }
    const std::string text = drawing(body);
    MemorySource source(text, {5});
    Events events;
    RecordingHandler handler(events, 3);
    const XmlOutcome outcome = read_xml_drawing(source, "drawing.svg", handler);
    EXPECT_EQ(outcome.status, XmlStatus::STOPPED);
    EXPECT_EQ(events, (Events{at(0, 0, 0), at(1, 0, 0), at(2, 0, 0)}));
}

}  // namespace
