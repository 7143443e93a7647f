// Circles that the drawing holds but does not show give no node, and each
// is counted with why: hidden (display:none on it or on whatever draws
// it), inside an undrawn place that no use draws from, inside a viewport
// of zero size, inside a circle or a use.

#include "extraction/shared/left_out_circles.h"
#include "support/xml_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The root has no size, viewBox or transform, so coordinates are expected unscaled, and whatever
// hides a circle must come from the row's body.
std::string drawing(std::string_view body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + std::string(body) + "</svg>\n";
}

std::string at(double cx, double cy, double r) {
    return circle_event(cx, cy, r);
}

using Counts = std::vector<std::pair<LeftOutReason, std::int64_t>>;

struct LeftOutCase {
    std::string_view name;
    std::string body;
    // Compared in order, with one entry for each time a circle is drawn: two uses of one circle
    // give two equal entries.
    std::vector<std::string> events;
    Counts left_out;
};

void expect_left_out(const LeftOutCase& row) {
    SCOPED_TRACE(row.name);
    // 65536 takes a row's drawing in one read, while 1 and 5 cut through tag names and attribute
    // values, which must not change events or counts.
    for (const std::size_t read_size : {std::size_t{65536}, std::size_t{1}, std::size_t{5}}) {
        SCOPED_TRACE(read_size);
        const XmlReading reading = read_xml_text(drawing(row.body), {read_size});
        EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
        EXPECT_EQ(reading.events, row.events);
        // The whole counts are compared, so a circle counted under a reason the row does not list
        // fails it too.
        LeftOutCircles expected;
        for (const auto& [reason, count] : row.left_out) {
            expected.add(reason, count);
        }
        EXPECT_EQ(reading.outcome.left_out.counts, expected.counts);
    }
}

// A hidden circle counts once for each time it would have been drawn, not once for its element:
// two uses of g meet its hidden circle twice, giving HIDDEN 2 and nothing for IN_DEFS.
TEST(LeftOutCounts, HiddenCirclesGiveNoNodeAndAreCounted) {
    using enum LeftOutReason;
    // The inline style wins over the attribute, and its property name matches in any case. Where a
    // use draws the hidden circle c, c counts once where it stands and once through the use, hence
    // 2.
    const std::vector<LeftOutCase> cases{
        {"the attribute on the circle",
         "<circle cx=\"1\" display=\"none\"/><circle cx=\"2\"/>\n",
         {at(2, 0, 0)},
         {{HIDDEN, 1}}},
        {"the inline style on the circle",
         "<circle cx=\"1\" style=\"fill:red; Display : none\"/>\n",
         {},
         {{HIDDEN, 1}}},
        {"an ancestor, as Inkscape hides a layer",
         "<g style=\"display:none\"><g><circle/><circle/></g></g><circle cx=\"3\"/>\n",
         {at(3, 0, 0)},
         {{HIDDEN, 2}}},
        {"a hidden nested svg", "<svg display=\"none\"><circle/></svg>\n", {}, {{HIDDEN, 1}}},
        {"the style shows what the attribute hides",
         "<circle cx=\"1\" display=\"none\" style=\"display:inline\"/>\n",
         {at(1, 0, 0)},
         {}},
        {"visibility:hidden, which a child may override, is kept",
         "<g style=\"visibility:hidden\"><circle cx=\"1\" style=\"visibility:visible\"/>"
         "<circle cx=\"2\"/></g>\n",
         {at(1, 0, 0), at(2, 0, 0)},
         {}},
        {"inside what a use draws",
         "<defs><g id=\"g\"><circle cx=\"1\"/><circle cx=\"2\" display=\"none\"/></g></defs>\n"
         "<use href=\"#g\"/><use href=\"#g\"/>\n",
         {at(1, 0, 0), at(1, 0, 0)},
         {{HIDDEN, 2}}},
        {"the use itself, counting every circle it would draw",
         "<defs><g id=\"g\"><circle/><circle/></g></defs><use href=\"#g\" display=\"none\"/>\n",
         {},
         {{HIDDEN, 2}}},
        {"the element a use draws",
         "<circle id=\"c\" cx=\"1\" style=\"display:none\"/><use href=\"#c\"/>\n",
         {},
         {{HIDDEN, 2}}},
        {"a use inside a hidden layer",
         "<circle id=\"c\" cx=\"1\"/><g display=\"none\"><use href=\"#c\"/><use "
         "href=\"#c\"/></g>\n",
         {at(1, 0, 0)},
         {{HIDDEN, 2}}},
    };
    for (const LeftOutCase& row : cases) {
        expect_left_out(row);
    }
}

// Unlike a hidden circle, one in an undrawn place counts once for its element, and only if no use
// reaches it. A use may stand before or after the definition, so this is settled only once the
// whole drawing is read.
TEST(LeftOutCounts, CirclesInUndrawnPlacesCountUnlessAUseDrawsThem) {
    using enum LeftOutReason;
    // Of three circles in one defs, a is drawn by its use, so b and the one without an id give
    // IN_DEFS 2. In the last row g is drawn twice, in place and by the use, yet the circle in its
    // defs counts 1.
    const std::vector<LeftOutCase> cases{
        {"each place",
         "<defs><circle/></defs><symbol><circle/><circle/></symbol><clipPath><circle/></clipPath>"
         "<mask><circle/></mask><pattern><circle/></pattern><marker><circle/></marker>\n",
         {},
         {{IN_DEFS, 1},
          {IN_SYMBOL, 2},
          {IN_CLIP_PATH, 1},
          {IN_MASK, 1},
          {IN_PATTERN, 1},
          {IN_MARKER, 1}}},
        {"the innermost place counts",
         "<defs><pattern><g><circle/></g></pattern></defs>\n",
         {},
         {{IN_PATTERN, 1}}},
        {"a used circle and an unused one",
         "<defs><circle id=\"a\" cx=\"1\"/><circle id=\"b\"/><circle/></defs><use href=\"#a\"/>\n",
         {at(1, 0, 0)},
         {{IN_DEFS, 2}}},
        {"a symbol used once, whatever its number of circles",
         "<symbol id=\"s\"><circle cx=\"1\"/><circle cx=\"2\"/></symbol><use href=\"#s\"/>\n",
         {at(1, 0, 0), at(2, 0, 0)},
         {}},
        {"used before it is defined",
         "<use href=\"#a\"/><defs><circle id=\"a\" cx=\"1\"/></defs>\n",
         {at(1, 0, 0)},
         {}},
        {"drawn only by a hidden use: hidden, not unused",
         "<defs><circle id=\"a\"/></defs><use href=\"#a\" style=\"display:none\"/>\n",
         {},
         {{HIDDEN, 1}}},
        {"a use of the place itself draws nothing of it",
         "<clipPath id=\"p\"><circle/></clipPath><use href=\"#p\"/>\n",
         {},
         {{IN_CLIP_PATH, 1}}},
        {"a place inside what a use draws",
         "<g id=\"g\"><defs><circle/></defs><circle cx=\"1\"/></g><use href=\"#g\"/>\n",
         {at(1, 0, 0), at(1, 0, 0)},
         {{IN_DEFS, 1}}},
    };
    for (const LeftOutCase& row : cases) {
        expect_left_out(row);
    }
}

// Once a use reaches a symbol, its circles no longer count as unused: the circle of s is
// EMPTY_VIEWPORT, not IN_SYMBOL.
TEST(LeftOutCounts, CirclesInsideWhatDrawsNoChildrenAreCounted) {
    using enum LeftOutReason;
    // The first row's 2 is one circle under width 0 and one under a viewBox of zero width,
    // although that svg is itself 1 by 1.
    const std::vector<LeftOutCase> cases{
        {"a viewport of zero size",
         "<svg width=\"0\" height=\"5\"><circle/></svg><svg viewBox=\"0 0 0 1\" width=\"1\" "
         "height=\"1\"><circle/></svg>\n",
         {},
         {{EMPTY_VIEWPORT, 2}}},
        {"a symbol drawn at zero size",
         "<symbol id=\"s\" viewBox=\"0 0 1 1\"><circle/></symbol>"
         "<use href=\"#s\" width=\"0\" height=\"1\"/>\n",
         {},
         {{EMPTY_VIEWPORT, 1}}},
        {"a circle inside a circle",
         "<circle cx=\"1\"><circle cx=\"2\"/></circle>\n",
         {at(1, 0, 0)},
         {{NESTED, 1}}},
        {"a circle inside a use",
         "<circle id=\"c\" cx=\"1\"/><use href=\"#c\"><circle cx=\"2\"/></use>\n",
         {at(1, 0, 0), at(1, 0, 0)},
         {{NESTED, 1}}},
    };
    for (const LeftOutCase& row : cases) {
        expect_left_out(row);
    }
}

}  // namespace
