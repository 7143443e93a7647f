/*
 * Checks when an element counts as not displayed, judged from its display attribute and its inline
 * style together. A display declaration in the style decides over the attribute, which counts only
 * when the style has none.
 */
#include "extraction/xml_reader/svg_elements/display_none.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

// An attribute that is missing is nullopt, which is not the same as an empty style: that one is
// present but declares nothing.
struct DisplayCase {
    std::optional<std::string_view> display;
    std::optional<std::string_view> style;
    bool none;
};

// Names and values must match as whole words, whatever their case and the blanks around them, so
// nonesuch and mydisplay do not hide anything. A semicolon inside quotes ends no declaration:
// 'x;display:none;' is all one font name.
TEST(DisplayNone, ReadsTheAttributeAndTheInlineStyleAsCssDoes) {
    const std::vector<DisplayCase> cases{
        {std::nullopt, std::nullopt, false},
        {"none", std::nullopt, true},
        {" NONE\t", std::nullopt, true},
        {"inline", std::nullopt, false},
        {"nonesuch", std::nullopt, false},
        {std::nullopt, "display:none", true},
        {std::nullopt, "fill:red; display : none", true},
        {std::nullopt, "fill:red;Display:None;", true},
        {std::nullopt, "DISPLAY:none !important", true},
        {std::nullopt, "display:none;display:inline", false},  // the last declaration counts
        {std::nullopt, "display:inline;display:none", true},
        {std::nullopt, "visibility:hidden", false},             // a child may show itself again
        {std::nullopt, "font-family:'a;display:none'", false},  // inside quotes
        {std::nullopt, "font-family:'x;display:none;'", false},
        {std::nullopt, "font-family:\"x;display:none;\"", false},
        {std::nullopt, "font-family:\"x\";display:none", true},
        {std::nullopt, "mydisplay:none", false},
        {std::nullopt, "display", false},
        {std::nullopt, "", false},
        {"none", "fill:red", true},         // no display in the style: the attribute counts
        {"none", "display:inline", false},  // the style overrides the attribute
        {"inline", "display:none", true},
    };
    for (const DisplayCase& row : cases) {
        SCOPED_TRACE(std::string(row.display.value_or("(none)")) + " / " +
                     std::string(row.style.value_or("(none)")));
        EXPECT_EQ(is_display_none(row.display, row.style), row.none);
    }
}

}  // namespace
