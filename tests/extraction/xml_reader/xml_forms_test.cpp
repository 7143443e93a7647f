// Every length, aspect and structure form placed where a renderer draws it,
// one table a form. Positions are the drawing's own (y down, as the
// handler gets them); positions.tsp negates y (see the last test).

#include "extraction/conversion.h"
#include "extraction/xml_reader/svg_values/affine_matrix.h"
#include "extraction/xml_reader/xml_drawing.h"
#include "support/in_memory_conversion.h"
#include "support/memory_io.h"
#include "support/xml_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// A root viewport of 400 × 300 user units.
std::string on_root(std::string_view body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">\n" +
           std::string(body) + "\n</svg>\n";
}

std::string at(double cx, double cy, double r) {
    return circle_event(cx, cy, r);
}

struct FormCase {
    std::string_view name;
    std::string drawing;
    Events events;
};

// The handler writes into the events of the reading that is returned, while the outcome comes back
// from the call itself. XML_MEMORY_LIMIT and the empty braces are there to reach the language, the
// last argument.
XmlReading read_for(const std::string& drawing, std::string_view language,
                    const Chunking& chunking) {
    XmlReading reading;
    MemorySource source(drawing, chunking);
    RecordingHandler handler(reading.events);
    reading.outcome =
        read_xml_drawing(source, "drawing.svg", handler, XML_MEMORY_LIMIT, {}, language);
    return reading;
}

// Reading one byte at a time splits tags, names and numbers at each possible place, so a row must
// hold whatever the cut. Whole lists are compared, so a row without a note in it also states that
// none is given.
void expect_rows(const std::vector<FormCase>& rows, std::string_view language = "en") {
    for (const FormCase& row : rows) {
        SCOPED_TRACE(row.name);
        for (const Chunking& chunking : {Chunking{65536}, Chunking{1}, Chunking{7}}) {
            const XmlReading reading = read_for(row.drawing, language, chunking);
            EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
            EXPECT_EQ(reading.events, row.events);
        }
    }
}

// A note on line 2 (the first of the body), column 1.
std::string note(std::string_view text) {
    return "note drawing.svg:2:1: " + std::string(text);
}

// x and width are shares of the viewport's width, y and height of its height: 10% is 40 and 20% is
// 60. With a viewBox the shares are of its size, so 50% of the root is 100,50 and not 200,150. A
// group's scale is applied after the percentage, 2 × 40 = 80, and the use's 25% and 50% add 100
// and 150 to the circle at 5,5.
TEST(XmlForms, PercentagesAreOfTheNearestViewport) {
    // In the nested svg a cx of 100% is 100 of the box, then 40 + 2 × 100 = 240; cy is 25, then 30
    // + 25 + 2 × 25 = 105. A width of 100% on the root refers to nothing known, so a percentage
    // below it stays unplaced, and an svg of 50% inside a root without a size is no better known.
    expect_rows({
        {"cx and cy", on_root("<circle cx=\"10%\" cy=\"20%\"/>"), {at(40, 60, 0)}},
        {"a use's x and y",
         on_root("<defs><circle id=\"c\" cx=\"5\" cy=\"5\"/></defs>"
                 "<use href=\"#c\" x=\"25%\" y=\"50%\"/>"),
         {at(105, 155, 0)}},
        // 10 × 70: the diagonal over the square root of 2 is sqrt(5000 / 2) = 50.
        {"r, of the normalised diagonal",
         on_root("<svg width=\"10\" height=\"70\"><circle r=\"10%\"/></svg>"),
         {at(0, 0, 5)}},
        // x 40, y 30, 200 × 150; the box 100 × 50 scaled by 2, 25 from the top.
        {"a nested svg's x, y, width and height",
         on_root("<svg x=\"10%\" y=\"10%\" width=\"50%\" height=\"50%\" viewBox=\"0 0 100 50\">"
                 "<circle cx=\"100%\" cy=\"50%\" r=\"1\"/></svg>"),
         {at(240, 105, 2)}},
        {"a group's transform keeps the viewport",
         on_root("<g transform=\"scale(2)\"><circle cx=\"10%\"/></g>"),
         {at(80, 0, 0)}},
        {"the root's viewBox gives its size",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\" "
         "viewBox=\"0 0 200 100\">\n<circle cx=\"50%\" cy=\"50%\"/></svg>",
         {at(100, 50, 0)}},
        {"a root without a size: a note",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\">\n<circle cx=\"1%\"/></svg>",
         {note("cx=\"1%\" is not a number dravik can place"), "unknown"}},
        {"percentages of an unknown nested size: a note",
         "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<svg width=\"50%\"><circle cy=\"2%\"/>"
         "</svg></svg>",
         {"note drawing.svg:2:18: cy=\"2%\" is not a number dravik can place", "unknown"}},
    });
}

// The symbol of 40 × 10 with a circle at its middle, 20,5.
const std::string WIDE_SYMBOL =
    "<symbol id=\"s\" viewBox=\"0 0 40 10\"><circle cx=\"20\" cy=\"5\" r=\"1\"/></symbol>";

// A missing width or height counts as 100% of the viewport around it, each on its own: a use with
// just a width keeps the height of 300. The smaller of the two factors scales the box and the
// space left is split evenly: with x 10 and factor 10, the symbol's circle comes to 10 + 200 and
// 100 + 50. Without a viewBox nothing is scaled, and 5 + 50% of 400 is 205.
TEST(XmlForms, ViewportsWithoutSizesAreAHundredPercent) {
    expect_rows({
        // 400 × 300 at x 10: scaled by 10 to 400 × 100, 100 from the top.
        {"a symbol used without width and height",
         on_root(WIDE_SYMBOL + "<use href=\"#s\" x=\"10\"/>"),
         {at(210, 150, 10)}},
        // 100 × 300: scaled by 2.5 to 100 × 25, 137.5 from the top.
        {"a use with a width alone",
         on_root(WIDE_SYMBOL + "<use href=\"#s\" width=\"100\"/>"),
         {at(50, 150, 2.5)}},
        // 200 × 30: scaled by 3 to 120 × 30, 40 from the left.
        {"a use's width and height in percentages",
         on_root(WIDE_SYMBOL + "<use href=\"#s\" width=\"50%\" height=\"10%\"/>"),
         {at(100, 15, 3)}},
        // 400 × 300: the box 100 × 50 scaled by 4 to 400 × 200, 50 from the top.
        {"a nested svg without width and height",
         on_root("<svg viewBox=\"0 0 100 50\"><circle cx=\"100%\" cy=\"50%\" r=\"1\"/></svg>"),
         {at(400, 150, 4)}},
        {"a nested svg without a viewBox",
         on_root("<svg x=\"5\"><circle cx=\"50%\"/></svg>"),
         {at(205, 0, 0)}},
    });
}

// The wide symbol (40 × 10, circle at 20,5) and a tall one (10 × 40,
// circle at 5,20), each drawn into 100 × 100. Meet scales the wide one by
// 2.5 with 75 to spare in y, the tall one with 75 to spare in x; slice
// scales by 10 with 300 too much in x or in y.
std::string both_symbols(std::string_view aspect) {
    // The attribute goes on the symbols and not on the uses, which give just the size. The wide
    // symbol is used first, so its circle is the first event.
    const std::string attribute = "preserveAspectRatio=\"" + std::string(aspect) + "\"";
    return on_root("<symbol id=\"w\" viewBox=\"0 0 40 10\" " + attribute +
                   "><circle cx=\"20\" cy=\"5\" r=\"1\"/></symbol>"
                   "<symbol id=\"t\" viewBox=\"0 0 10 40\" " +
                   attribute +
                   "><circle cx=\"5\" cy=\"20\" r=\"1\"/></symbol>"
                   "<use href=\"#w\" width=\"100\" height=\"100\"/>"
                   "<use href=\"#t\" width=\"100\" height=\"100\"/>");
}

// Meet takes the factor min(100 / 40, 100 / 10) = 2.5 and slice the larger one, 10. Under meet the
// wide symbol is 100 × 25: its circle is at y 12.5, moved by 0, 37.5 or 75 for YMin, YMid or YMax,
// while x has nothing to spare. Under slice it is 400 × 100: its circle is at x 200, moved by 0,
// -150 or -300 for xMin, xMid or xMax. The tall symbol swaps the axes.
TEST(XmlForms, EveryPreserveAspectRatioPlacesTheViewBox) {
    struct AspectCase {
        std::string_view aspect;
        DrawnPoint wide;  // the circle of the wide symbol
        DrawnPoint tall;
        double r;
    };
    // A missing second word means meet. Blanks, tabs and line breaks around the words do not
    // matter, and a leading defer changes nothing.
    const std::vector<AspectCase> cases{
        {"xMinYMin", {50, 12.5}, {12.5, 50}, 2.5},
        {"xMidYMin", {50, 12.5}, {50, 50}, 2.5},
        {"xMaxYMin", {50, 12.5}, {87.5, 50}, 2.5},
        {"xMinYMid", {50, 50}, {12.5, 50}, 2.5},
        {"xMidYMid", {50, 50}, {50, 50}, 2.5},
        {"xMaxYMid", {50, 50}, {87.5, 50}, 2.5},
        {"xMinYMax", {50, 87.5}, {12.5, 50}, 2.5},
        {"xMidYMax", {50, 87.5}, {50, 50}, 2.5},
        {"xMaxYMax", {50, 87.5}, {87.5, 50}, 2.5},
        {"xMinYMin meet", {50, 12.5}, {12.5, 50}, 2.5},
        {"xMaxYMax meet", {50, 87.5}, {87.5, 50}, 2.5},
        {"xMinYMin slice", {200, 50}, {50, 200}, 10},
        {"xMidYMin slice", {50, 50}, {50, 200}, 10},
        {"xMaxYMin slice", {-100, 50}, {50, 200}, 10},
        {"xMinYMid slice", {200, 50}, {50, 50}, 10},
        {"xMidYMid slice", {50, 50}, {50, 50}, 10},
        {"xMaxYMid slice", {-100, 50}, {50, 50}, 10},
        {"xMinYMax slice", {200, 50}, {50, -100}, 10},
        {"xMidYMax slice", {50, 50}, {50, -100}, 10},
        {"xMaxYMax slice", {-100, 50}, {50, -100}, 10},
        {"  xMidYMid   meet ", {50, 50}, {50, 50}, 2.5},
        {"\txMaxYMax\n slice\r", {-100, 50}, {50, -100}, 10},
        {"defer xMinYMin", {50, 12.5}, {12.5, 50}, 2.5},
    };
    std::vector<FormCase> rows;
    for (const AspectCase& row : cases) {
        rows.push_back({row.aspect,
                        both_symbols(row.aspect),
                        {at(row.wide.x, row.wide.y, row.r), at(row.tall.x, row.tall.y, row.r)}});
    }
    // Stretched by 2.5 and 10: the radius by the square root of 25.
    rows.push_back({"none", both_symbols("none"), {at(50, 50, 5), at(50, 50, 5)}});
    // With none the axes scale apart, 20 × 2.5 and 5 × 10 for the wide symbol, and nothing is left
    // to align or to cut, so slice makes no difference.
    rows.push_back({"none slice", both_symbols("none slice"), {at(50, 50, 5), at(50, 50, 5)}});
    rows.push_back({"on a nested svg",
                    on_root("<svg width=\"100\" height=\"100\" viewBox=\"0 0 40 10\" "
                            "preserveAspectRatio=\"xMinYMax slice\"><circle cx=\"20\" cy=\"5\"/>"
                            "</svg>"),
                    {at(200, 50, 0)}});
    expect_rows(rows);
}

// Names must match with their case, the alignment comes before meet or slice, and words are parted
// by blanks and not by commas. An empty value is a fault too, though an absent attribute stands
// for the centred default.
TEST(XmlForms, APreserveAspectRatioThatIsNotSvgKeepsItsNote) {
    std::vector<FormCase> rows;
    for (const std::string_view aspect :
         {"", "xmidymid", "XMidYMid", "xMidYMid meet slice", "meet", "xMidYMid,meet", "xMidYMidX",
          "none xMidYMid", "slice xMidYMid"}) {
        // Viewport and viewBox are the same size, so no alignment could move the circle: the row
        // tests the reading of the value alone.
        rows.push_back({aspect,
                        on_root("<svg width=\"1\" height=\"1\" viewBox=\"0 0 1 1\" "
                                "preserveAspectRatio=\"" +
                                std::string(aspect) + "\"><circle/></svg>"),
                        {note("a nested svg with a preserveAspectRatio that is not an alignment "
                              "and meet or slice is not handled; the circles inside are unknown "
                              "positions"),
                         "unknown"}});
    }
    expect_rows(rows);
}

// A group turned by 90 degrees about its transform-origin: 10,0 about o
// goes to o + (o.y - 0, 10 - o.x).
std::string turned_group(std::string_view origin) {
    return "<g transform=\"rotate(90)\" " + std::string(origin) +
           "><circle cx=\"10\" cy=\"0\" r=\"1\"/></g>";
}

std::string turned(std::string_view origin) {
    return on_root(turned_group(origin));
}

// With the formula above, the root's centre 200,150 gives 200 + 150, 150 + 10 - 200 = 350,-40, and
// right bottom gives 400 + 300, 300 + 10 - 400 = 700,-90. A single value sets one axis and leaves
// the other at the centre: 25% is the origin 100,150 and gives 250,60. 0.15625in is 15 units.
TEST(XmlForms, TransformsTurnAboutTheirOrigin) {
    const std::string inside = "; the circles inside are unknown positions";
    // Two keywords may come in either order, but a keyword for y before a length is refused, and
    // so are two for the same axis. An origin matters only where there is a transform: the word
    // nowhere without one gives no note. In the nested viewBox 50% is 5,5, so the circle turns to
    // 10,10 and is then scaled by 10.
    expect_rows({
        {"no origin", turned(""), {at(0, 10, 1)}},
        {"lengths", turned("transform-origin=\"10 10\""), {at(20, 10, 1)}},
        {"lengths with units", turned("transform-origin=\"10px 0.15625in\""), {at(25, 15, 1)}},
        {"in the style", turned("style=\"transform-origin: 10px 10px\""), {at(20, 10, 1)}},
        {"the style over the attribute",
         turned("transform-origin=\"0 0\" style=\"fill:red;transform-origin:10px 10px\""),
         {at(20, 10, 1)}},
        {"left top", turned("transform-origin=\"left top\""), {at(0, 10, 1)}},
        {"center", turned("transform-origin=\"center\""), {at(350, -40, 1)}},
        {"right bottom", turned("transform-origin=\"right bottom\""), {at(700, -90, 1)}},
        {"bottom right", turned("transform-origin=\"bottom right\""), {at(700, -90, 1)}},
        {"upper case", turned("transform-origin=\"BOTTOM Right\""), {at(700, -90, 1)}},
        {"top alone: x at center", turned("transform-origin=\"top\""), {at(200, -190, 1)}},
        {"right alone: y at center", turned("transform-origin=\"right\""), {at(550, -240, 1)}},
        {"a length and a keyword", turned("transform-origin=\"10 top\""), {at(10, 0, 1)}},
        {"percentages of the viewport", turned("transform-origin=\"50% 50%\""), {at(350, -40, 1)}},
        {"one percentage", turned("transform-origin=\"25%\""), {at(250, 60, 1)}},
        {"a third length, along z", turned("transform-origin=\"10 10 5px\""), {at(20, 10, 1)}},
        {"scaled about it",
         on_root("<g transform=\"scale(2)\" transform-origin=\"10 10\">"
                 "<circle cx=\"20\" cy=\"10\" r=\"1\"/></g>"),
         {at(30, 10, 2)}},
        {"on the circle itself",
         on_root("<circle cx=\"10\" cy=\"0\" r=\"1\" transform=\"rotate(90)\" "
                 "transform-origin=\"10 10\"/>"),
         {at(20, 10, 1)}},
        // The use's transform turns about the origin, then its x moves.
        {"on a use",
         on_root("<defs><circle id=\"c\" cx=\"10\" cy=\"0\" r=\"1\"/></defs>"
                 "<use href=\"#c\" x=\"5\" transform=\"rotate(90)\" transform-origin=\"10 10\"/>"),
         {at(20, 15, 1)}},
        // The box is the nearest viewport, here the viewBox of 10 × 10.
        {"percentages of a nested viewBox",
         on_root("<svg width=\"100\" height=\"100\" viewBox=\"0 0 10 10\">"
                 "<g transform=\"rotate(90)\" transform-origin=\"50% 50%\">"
                 "<circle cx=\"10\" cy=\"0\" r=\"1\"/></g></svg>"),
         {at(100, 100, 10)}},
        {"an origin without a transform moves nothing",
         on_root("<g transform-origin=\"nowhere\"><circle cx=\"1\"/></g>"),
         {at(1, 0, 0)}},
        {"not an origin: a note",
         on_root(turned_group("transform-origin=\"top 10\"") + "\n" +
                 turned_group("transform-origin=\"left left\"") + "\n" +
                 turned_group("transform-origin=\"1em\"") + "\n" +
                 turned_group("transform-origin=\"left top right\"")),
         {note("transform-origin=\"top 10\" is not an origin dravik can place" + inside), "unknown",
          "note drawing.svg:3:1: transform-origin=\"left left\" is not an origin dravik can "
          "place" +
              inside,
          "unknown",
          "note drawing.svg:4:1: transform-origin=\"1em\" is not an origin dravik can place" +
              inside,
          "unknown",
          "note drawing.svg:5:1: transform-origin=\"left top right\" is not an origin dravik "
          "can place" +
              inside,
          "unknown"}},
    });
}

// A group moved by the transform of its style, over a circle at 1,2.
std::string styled(std::string_view transform, std::string_view attribute = "") {
    // The attribute is written beside the style on the same group, so a row can show which of the
    // two wins.
    return on_root("<g " + std::string(attribute) + " style=\"transform:" + std::string(transform) +
                   "\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></g>");
}

// The style has rules of its own: lengths need a unit unless they are 0, angles need one here, and
// arguments are parted by commas. 100grad and 0.25turn are 90 degrees, and percentages are of the
// viewport, so 10% moves by 40 and 30. A list applies from the right: 1,2 is scaled to 2,4 and
// then moved to 12,4.
TEST(XmlForms, TheStylesTransformPropertyMovesAsCssHasIt) {
    // Where the style has a transform the attribute is dropped, not combined: 1 + 10 is 11 and not
    // 16, and none leaves the circle unmoved. Scales that differ give the radius the square root
    // of their product, sqrt(2 × 3), and scaleY(4) gives 2. Turned about 1,0, the circle at 1,2
    // goes to -1,0.
    expect_rows({
        {"translate", styled("translate(10px, 20px)"), {at(11, 22, 1)}},
        {"translate without blanks", styled("translate(10px,20px)"), {at(11, 22, 1)}},
        {"translateX", styled("translateX(10px)"), {at(11, 2, 1)}},
        {"translateY in inches", styled("translateY(1in)"), {at(1, 98, 1)}},
        {"translate in percentages", styled("translate(10%, 10%)"), {at(41, 32, 1)}},
        {"unitless zero", styled("translate(0, 0)"), {at(1, 2, 1)}},
        {"rotate in degrees", styled("rotate(90deg)"), {at(-2, 1, 1)}},
        {"rotate in turns", styled("rotate(0.25turn)"), {at(-2, 1, 1)}},
        {"rotate in grads", styled("rotate(100GRAD)"), {at(-2, 1, 1)}},
        {"scale", styled("scale(2)"), {at(2, 4, 2)}},
        {"scale apart", styled("scale(2, 3)"), {at(2, 6, std::sqrt(6.0))}},
        {"scaleY", styled("scaleY(4)"), {at(1, 8, 2)}},
        {"skewX", styled("skewX(45deg)"), {at(3, 2, 1)}},
        {"skew of two", styled("skew(45deg, 0)"), {at(3, 2, 1)}},
        {"matrix", styled("matrix(2, 0, 0, 2, 1, 1)"), {at(3, 5, 2)}},
        {"a list", styled("translate(10px) scale(2)"), {at(12, 4, 2)}},
        {"a list without blanks", styled("translate(10px)scale(2)"), {at(12, 4, 2)}},
        {"names in any case", styled("Translate(10PX)"), {at(11, 2, 1)}},
        {"!important", styled("translate(10px) !important"), {at(11, 2, 1)}},
        {"it overrides the attribute",
         styled("translate(10px)", "transform=\"translate(5)\""),
         {at(11, 2, 1)}},
        {"none overrides the attribute",
         styled("none", "transform=\"translate(5)\""),
         {at(1, 2, 1)}},
        {"about the origin of the style",
         on_root("<g style=\"transform: rotate(90deg); transform-origin: 1px 0px\">"
                 "<circle cx=\"1\" cy=\"2\" r=\"1\"/></g>"),
         {at(-1, 0, 1)}},
        {"on a circle",
         on_root("<circle cx=\"1\" cy=\"2\" r=\"1\" style=\"transform: translate(10px)\"/>"),
         {at(11, 2, 1)}},
    });
}

// Blanks between arguments, lengths and angles without a unit and a rotate about a point are forms
// of the attribute; in the style they are refused. So are functions in three dimensions, a comma
// between two functions, an empty value and a missing bracket. The circle inside is then an
// unknown position and is not placed by the part that could be read.
TEST(XmlForms, ATransformPropertyThatIsNotCssKeepsItsNote) {
    std::vector<FormCase> rows;
    for (const std::string_view transform :
         {"translate(10px 20px)", "translate(10, 20)", "rotate(90)", "rotate(45deg, 1, 1)",
          "translate3d(1px, 2px, 3px)", "perspective(10px)", "spin(1deg)", "scale(2),scale(2)", "",
          "translate(1em)", "rotate(90deg"}) {
        rows.push_back({transform,
                        styled(transform),
                        {note("transform=\"" + std::string(transform) +
                              "\" in the style is not a transform dravik can apply; the circles "
                              "inside are unknown positions"),
                         "unknown"}});
    }
    expect_rows(rows);
}

std::string in_switch(std::string_view children) {
    return on_root("<switch>" + std::string(children) + "</switch>");
}

// The choice looks at conditions alone and is final: a child with display none is chosen, and the
// next one is not drawn in its place. A reader of en takes EN-gb, as case is ignored and a listed
// language may go on after a hyphen, but not eng. In these rows requiredExtensions fails and
// requiredFeatures passes, whatever they name.
TEST(XmlForms, ASwitchDrawsItsFirstChildWhoseConditionsPass) {
    // Elements such as title or random do not take up the choice. A switch reached through a use
    // chooses in the same way: it gives its circle at 2 and, moved by 10, at 12. A use counts as
    // one child of a switch, so 7 + 1 = 8 comes alone.
    expect_rows({
        {"three children",
         in_switch("<circle cx=\"1\"/><circle cx=\"2\"/><circle cx=\"3\"/>"),
         {at(1, 0, 0)}},
        {"the first in the reader's language",
         in_switch("<circle cx=\"1\" systemLanguage=\"fr\"/><circle cx=\"2\" "
                   "systemLanguage=\"en\"/><circle cx=\"3\"/>"),
         {at(2, 0, 0)}},
        {"a list of languages",
         in_switch("<circle cx=\"1\" systemLanguage=\"fr, EN-gb\"/><circle cx=\"2\"/>"),
         {at(1, 0, 0)}},
        {"a longer word is not a subtag",
         in_switch("<circle cx=\"1\" systemLanguage=\"eng\"/><circle cx=\"2\"/>"),
         {at(2, 0, 0)}},
        {"an empty systemLanguage fails",
         in_switch("<circle cx=\"1\" systemLanguage=\"\"/><circle cx=\"2\"/>"),
         {at(2, 0, 0)}},
        {"requiredExtensions fails, an empty one too",
         in_switch("<circle cx=\"1\" requiredExtensions=\"http://example.org/x\"/>"
                   "<circle cx=\"2\" requiredExtensions=\"\"/><circle cx=\"3\"/>"),
         {at(3, 0, 0)}},
        {"requiredFeatures passes",
         in_switch("<circle cx=\"1\" requiredFeatures=\"http://example.org/none\"/>"
                   "<circle cx=\"2\"/>"),
         {at(1, 0, 0)}},
        {"a group chosen whole",
         in_switch("<g systemLanguage=\"fr\"><circle cx=\"1\"/></g>"
                   "<g><circle cx=\"2\"/><circle cx=\"3\"/></g><circle cx=\"4\"/>"),
         {at(2, 0, 0), at(3, 0, 0)}},
        {"title, desc, metadata and undefined elements are passed over",
         in_switch("<title>t</title><desc/><metadata/><random><circle cx=\"1\"/></random>"
                   "<circle cx=\"5\"/><circle cx=\"6\"/>"),
         {at(5, 0, 0)}},
        {"a hidden child is chosen, and draws nothing",
         in_switch("<circle cx=\"1\" display=\"none\"/><circle cx=\"2\"/>"),
         {}},
        {"a switch inside a switch",
         in_switch("<switch><circle cx=\"1\" systemLanguage=\"fr\"/><circle cx=\"2\"/></switch>"
                   "<circle cx=\"3\"/>"),
         {at(2, 0, 0)}},
        {"its transform",
         on_root("<switch transform=\"translate(5)\"><circle cx=\"1\"/><circle cx=\"2\"/>"
                 "</switch>"),
         {at(6, 0, 0)}},
        {"played back by uses",
         on_root("<defs><switch id=\"s\"><circle cx=\"1\" systemLanguage=\"xx\"/>"
                 "<circle cx=\"2\"/><circle cx=\"3\"/></switch></defs>"
                 "<use href=\"#s\"/><use href=\"#s\" x=\"10\"/>"),
         {at(2, 0, 0), at(12, 0, 0)}},
        // Outside a switch, an element whose conditions fail is not drawn either.
        {"conditions outside a switch",
         on_root("<g systemLanguage=\"fr\"><circle cx=\"1\"/></g><circle cx=\"2\" "
                 "requiredExtensions=\"\"/><circle cx=\"3\" systemLanguage=\"en\"/>"),
         {at(3, 0, 0)}},
        {"a use of an element whose conditions fail",
         on_root("<defs><circle id=\"c\" cx=\"1\" systemLanguage=\"fr\"/></defs>"
                 "<use href=\"#c\"/>"),
         {}},
        {"a use in a switch plays one child",
         on_root("<defs><circle id=\"c\" cx=\"7\"/></defs><switch><use href=\"#c\" x=\"1\"/>"
                 "<use href=\"#c\" x=\"2\"/></switch>"),
         {at(8, 0, 0)}},
    });
}

// The order in the drawing decides and not the closest match: for en-US the child with en comes
// before the one with en-US and is taken. A reader of de-CH passes a plain de, but one of en-GB
// does not pass en-US, since neither is the start of the other. For fr the child without a
// condition is left.
TEST(XmlForms, ASwitchChoosesForTheReadersLanguage) {
    const std::string drawing = in_switch(
        "<circle cx=\"1\" systemLanguage=\"de\"/><circle cx=\"2\" systemLanguage=\"en\"/>"
        "<circle cx=\"3\" systemLanguage=\"en-US\"/><circle cx=\"4\"/>");
    expect_rows({{"de", drawing, {at(1, 0, 0)}}}, "de");
    expect_rows({{"de-CH", drawing, {at(1, 0, 0)}}}, "de-CH");
    expect_rows({{"en-US", drawing, {at(2, 0, 0)}}}, "en-US");
    expect_rows({{"EN", drawing, {at(2, 0, 0)}}}, "EN");
    expect_rows({{"fr", drawing, {at(4, 0, 0)}}}, "fr");
    expect_rows({{"en-GB: en-US does not pass, en does",
                  in_switch("<circle cx=\"3\" systemLanguage=\"en-US\"/><circle cx=\"4\"/>"),
                  {at(4, 0, 0)}}},
                "en-GB");
}

// Circles are counted, not children: the two in the group and the last one make 3, though the
// switch leaves out just two children.
TEST(XmlForms, TheChildrenASwitchDoesNotDrawAreCountedLeftOut) {
    const XmlReading reading =
        read_for(in_switch("<circle cx=\"1\"/><g><circle/><circle/></g><circle/>"), "en", {65536});
    EXPECT_EQ(reading.events, Events{at(1, 0, 0)});
    EXPECT_EQ(reading.outcome.left_out.of(LeftOutReason::NOT_CHOSEN), 3);
}

// Case decides: G and Circle are not SVG elements, so neither they nor their content is drawn. An
// element of another namespace is different and lets its content through. What hides a circle is
// the element around it, so a use that points at the circle itself draws it, 1 + 10 = 11, while a
// use of the undefined element draws nothing.
TEST(XmlForms, NothingIsDrawnInsideElementsSvgDoesNotDefine) {
    expect_rows({
        {"an undefined element",
         on_root("<random><circle cx=\"1\"/></random><circle cx=\"2\"/>"),
         {at(2, 0, 0)}},
        {"a name in the wrong case", on_root("<G><circle cx=\"1\"/></G><Circle cx=\"2\"/>"), {}},
        {"in SVG's namespace by a prefix",
         on_root("<s:random xmlns:s=\"http://www.w3.org/2000/svg\"><circle cx=\"1\"/>"
                 "</s:random>"),
         {}},
        {"a, g, switch and svg draw",
         on_root("<a href=\"#x\"><circle cx=\"1\"/></a><g><circle cx=\"2\"/></g>"
                 "<switch><circle cx=\"3\"/></switch><svg><circle cx=\"4\"/></svg>"),
         {at(1, 0, 0), at(2, 0, 0), at(3, 0, 0), at(4, 0, 0)}},
        {"an element of another namespace is passed through, as before",
         on_root("<o:layer xmlns:o=\"http://example.org/\"><circle cx=\"3\"/></o:layer>"),
         {at(3, 0, 0)}},
        {"a use of an undefined element draws nothing",
         on_root("<defs><random id=\"r\"><circle cx=\"1\"/></random></defs><use href=\"#r\"/>"),
         {}},
        {"a use of a circle inside one draws it",
         on_root("<random><circle id=\"c\" cx=\"1\"/></random><use href=\"#c\" x=\"10\"/>"),
         {at(11, 0, 0)}},
    });
    // The count covers circles at any depth: the one directly inside and the one in the group make
    // 2.
    const XmlReading reading =
        read_for(on_root("<random><circle/><g><circle/></g></random>"), "en", {65536});
    EXPECT_EQ(reading.outcome.left_out.of(LeftOutReason::UNDEFINED_ELEMENT), 2);
}

// The first row of the table, through the conversion: positions.tsp
// negates y.
TEST(XmlForms, PercentagesReachThePositionFileWithYNegated) {
    const ConversionOutput output = convert_in_memory(on_root("<circle cx=\"10%\" cy=\"20%\"/>"),
                                                      {65536}, "drawing.svg", DrawingReader::XML);
    // The line break before the 1 shows that this node starts a line of its own, and EOF right
    // after it that no other node follows.
    EXPECT_NE(output.positions.find("\r\n1  40.000 -60.000\r\nEOF"), std::string::npos)
        << output.positions;
    EXPECT_TRUE(output.notes.empty());
}

}  // namespace
