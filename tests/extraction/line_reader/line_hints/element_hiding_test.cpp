/*
 * Feeds a table of tag texts, each without its closing bracket, to tag_hides and checks the answer
 * for each.
 */
#include "extraction/line_reader/line_hints/element_hiding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Which tags set their element's display to none.
TEST(ElementHiding, DisplayOfNoneInAStyleOrAnAttribute) {
    struct HidingCase {
        std::string tag;
        bool hides;
    };
    // A value that only begins with none, as nonesuch and none-x do, must not hide, so matching
    // the prefix is not enough. In the data-display row the first display ends a longer name and
    // says block; the search has to go on to the later one.
    const std::vector<HidingCase> cases = {
        {"<circle style=\"display:none\"", true},
        {"<circle style=\"fill:red; display : none;\"", true},
        {"<circle display=\"none\"", true},
        {"<circle display = 'none'", true},
        {"<circle display=\" none\"", true},
        {"<circle display=none", false},
        {"<circle style=\"display:inline\"", false},
        {"<circle display=\"nonesuch\"", false},
        {"<circle display=\"none-x\"", false},
        {"<circle style=\"display:none;\"", true},
        {"<circle data-display=\"block\" display=\"none\"", true},
        {"<circle display", false},
        {"<circle cx=\"1\"", false},
        {"", false},
    };
    for (const HidingCase& row : cases) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(tag_hides(row.tag), row.hides);
    }
}

}  // namespace
