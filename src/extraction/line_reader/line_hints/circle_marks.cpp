/*
 * Finds the first whole `<circle` of the text, then judges transform and hiding on the text cut to
 * begin there, so that a `>` or a `transform=` of an earlier element on the same line does not
 * count for this circle.
 */
#include "extraction/line_reader/line_hints/circle_marks.h"

#include "extraction/line_reader/line_hints/element_hiding.h"
#include "extraction/line_reader/line_hints/element_name.h"

namespace {

constexpr std::string_view ELEMENT = "<circle";

// Where the next circle element starts from `from` on, or npos.
std::size_t next_element(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find(ELEMENT, from); at != std::string_view::npos;
         at = text.find(ELEMENT, at + 1)) {
        if (element_name_ends(text, at + ELEMENT.size())) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace

bool tag_holds_transform(std::string_view text) {
    // Without a `>`, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('>')).find("transform=") != std::string_view::npos;
}

bool starting_tag_hides(std::string_view text) {
    return tag_hides(text.substr(0, text.find('>')));
}

CircleMarks mark_circle_text(std::string_view text) {
    CircleMarks marks;
    const std::size_t first = next_element(text, 0);
    marks.starts_element = first != std::string_view::npos;
    marks.several = marks.starts_element && next_element(text, first + 1) != std::string_view::npos;
    // Falls back to 0 because substr throws when it is given npos as its start.
    marks.circle_at = marks.starts_element ? first : 0;
    marks.transformed = tag_holds_transform(text.substr(marks.circle_at));
    marks.hidden = starting_tag_hides(text.substr(marks.circle_at));
    return marks;
}
