#include "extraction/line_reader/line_hints/circle_marks.h"
#include "extraction/line_reader/line_hints/value_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Which texts start a circle element, where the circle stands and what its
// own tag holds.
TEST(CircleMarks, ElementStartsAndTheCirclesTag) {
    struct MarkCase {
        std::string text;
        bool starts_element;
        bool several;
        bool transformed;
        std::size_t circle_at;
    };
    const std::vector<MarkCase> cases = {
        {"<circle cx=\"1\" cy=\"2\" r=\"3\"/>", true, false, false, 0},
        {"    <circle cx=\"1\"/>", true, false, false, 4},
        {"<circle", true, false, false, 0},
        {"<circle/>", true, false, false, 0},
        {"<circle>", true, false, false, 0},
        {"<circle\tr=\"1\"", true, false, false, 0},
        // The word alone starts no element: the lines of an editor's
        // layout, other names that hold it, a closing tag.
        {"   id=\"circle12\"", false, false, false, 0},
        {"<circles>", false, false, false, 0},
        {"</circle>", false, false, false, 0},
        {"<Circle cx=\"1\"/>", false, false, false, 0},
        {"<!-- circle -->", false, false, false, 0},
        {"<circle/><circle/>", true, true, false, 0},
        {"<g><circle r=\"1\"/><circle r=\"2\"/></g>", true, true, false, 3},
        // The circle's transform stands in its own tag.
        {"<circle transform=\"rotate(3)\" cx=\"1\"/>", true, false, true, 0},
        {"<circle cx=\"1\" transform=\"rotate(3)\"", true, false, true, 0},
        {"<circle cx=\"1\"/><path transform=\"rotate(3)\"/>", true, false, false, 0},
        {"<g transform=\"rotate(3)\"><circle cx=\"1\"/>", true, false, false, 25},
        {"transform=\"rotate(3)\" cx=\"1\" cy=\"2\" r=\"3\"/>", false, false, true, 0},
        {"<circle transform = \"rotate(3)\"/>", true, false, false, 0},
    };
    for (const MarkCase& row : cases) {
        SCOPED_TRACE(row.text);
        const CircleMarks marks = mark_circle_text(row.text);
        EXPECT_EQ(marks.starts_element, row.starts_element);
        EXPECT_EQ(marks.several, row.several);
        EXPECT_EQ(marks.transformed, row.transformed);
        EXPECT_EQ(marks.circle_at, row.circle_at);
    }
}

// A value text goes on with a unit when a letter or % follows its digits
// and points.
TEST(ValueUnits, ALetterOrPercentAfterTheNumber) {
    struct UnitCase {
        std::string value;
        bool unit;
    };
    const std::vector<UnitCase> cases = {
        {"12.5\"", false}, {"1in\"", true},    {"50%\"", true},    {"3px\"", true},
        {"1e3\"", true},   {"2.5E-1\"", true}, {"1.2.3\"", false}, {"\"", false},
        {"px\"", true},    {"-12\"", false},   {"5,5\"", false},   {"12", false},
        {"7 mm\"", false},
    };
    for (const UnitCase& row : cases) {
        SCOPED_TRACE(row.value);
        const std::string text = "<circle cx=\"" + row.value;
        EXPECT_EQ(value_has_unit(text, 12), row.unit);
    }
}

}  // namespace
