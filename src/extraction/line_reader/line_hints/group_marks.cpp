#include "extraction/line_reader/line_hints/group_marks.h"

#include "extraction/line_reader/line_hints/element_hiding.h"
#include "extraction/line_reader/line_hints/element_name.h"

#include <array>

namespace {

constexpr std::string_view TRANSFORM = "transform=";

// The names that open or close what the marks follow.
struct MarkedName {
    std::string_view name;
    bool group;  // a `g`, whose tag may transform or hide it
};
constexpr std::array<MarkedName, 3> OPENED = {{{"g", true}, {"defs", false}, {"symbol", false}}};
constexpr std::string_view USE = "use";

// True when the text holds `name`, whole, at `at`.
bool name_at(std::string_view text, std::size_t at, std::string_view name) {
    return text.substr(at, name.size()) == name && element_name_ends(text, at + name.size());
}

// The mark of the opening tag that starts at `at` (its name at `at` + 1),
// or nothing (false) for a tag that closes itself.
bool open_mark(std::string_view text, std::size_t at, bool group, GroupMark& mark) {
    const std::size_t end = text.find('>', at);
    if (end != std::string_view::npos && text[end - 1] == '/') {
        return false;
    }
    if (!group) {
        mark = GroupMark::OPEN_DEFINITIONS;
        return true;
    }
    const std::string_view tag = text.substr(at, end == std::string_view::npos ? end : end - at);
    const unsigned transformed = tag.find(TRANSFORM) != std::string_view::npos ? 1U : 0U;
    const unsigned hidden = tag_hides(tag) ? 2U : 0U;
    mark = static_cast<GroupMark>(transformed | hidden);
    return true;
}

// The mark of the tag at `at`, a `<` (false when it is none of them).
bool mark_at(std::string_view text, std::size_t at, GroupMark& mark) {
    const bool closing = at + 1 < text.size() && text[at + 1] == '/';
    const std::size_t name = at + (closing ? 2 : 1);
    for (const MarkedName& opened : OPENED) {
        if (name_at(text, name, opened.name)) {
            if (closing) {
                mark = GroupMark::CLOSE;
                return true;
            }
            return open_mark(text, at, opened.group, mark);
        }
    }
    if (!closing && name_at(text, name, USE)) {
        mark = GroupMark::USE;
        return true;
    }
    return false;
}

}  // namespace

std::size_t next_group_mark(std::string_view text, std::size_t from, GroupMark& mark) {
    for (std::size_t at = text.find('<', from); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        if (mark_at(text, at, mark)) {
            return at;
        }
    }
    return std::string_view::npos;
}
