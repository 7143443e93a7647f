/*
 * Walks a text from one `<` to the next and returns at the first that opens or closes a group. An
 * opening name is judged further by its tag, and one that closes itself is passed over like any
 * other element. In `<g id="a"/><g>` the mark found is the second tag, at 11.
 */
#include "extraction/line_reader/line_hints/group_marks.h"

#include "extraction/line_reader/line_hints/element_name.h"

namespace {

constexpr std::string_view OPENING = "<g";
constexpr std::string_view CLOSING = "</g";
constexpr std::string_view TRANSFORM = "transform=";

// The mark of the group tag that starts at `at`, or nothing (false) for a
// tag that closes itself.
bool open_mark(std::string_view text, std::size_t at, GroupMark& mark) {
    const std::size_t end = text.find('>', at);
    // The byte before `>` is in the text, since the tag's own `<` stands earlier.
    if (end != std::string_view::npos && text[end - 1] == '/') {
        return false;
    }
    const std::string_view tag = text.substr(at, end == std::string_view::npos ? end : end - at);
    mark = tag.find(TRANSFORM) != std::string_view::npos ? GroupMark::OPEN_TRANSFORMED
                                                         : GroupMark::OPEN;
    return true;
}

}  // namespace

std::size_t next_group_mark(std::string_view text, std::size_t from, GroupMark& mark) {
    for (std::size_t at = text.find('<', from); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        // The whole-name check comes first, so `<glyph>` never reaches open_mark.
        if (text.substr(at, OPENING.size()) == OPENING &&
            element_name_ends(text, at + OPENING.size()) && open_mark(text, at, mark)) {
            return at;
        }
        if (text.substr(at, CLOSING.size()) == CLOSING &&
            element_name_ends(text, at + CLOSING.size())) {
            mark = GroupMark::CLOSE;
            return at;
        }
    }
    return std::string_view::npos;
}
