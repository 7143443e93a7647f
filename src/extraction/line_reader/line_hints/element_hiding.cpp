#include "extraction/line_reader/line_hints/element_hiding.h"

namespace {

constexpr std::string_view DISPLAY = "display";
constexpr std::string_view NONE = "none";

std::size_t skip_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    return at;
}

// True when the display named at `at` is set to none.
bool sets_none(std::string_view tag, std::size_t at) {
    at = skip_blanks(tag, at + DISPLAY.size());
    if (at < tag.size() && tag[at] == ':') {
        at = skip_blanks(tag, at + 1);
    } else if (at < tag.size() && tag[at] == '=') {
        at = skip_blanks(tag, at + 1);
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) {
            return false;
        }
        at = skip_blanks(tag, at + 1);
    } else {
        return false;
    }
    return tag.substr(at, NONE.size()) == NONE;
}

}  // namespace

bool tag_hides(std::string_view tag) {
    for (std::size_t at = tag.find(DISPLAY); at != std::string_view::npos;
         at = tag.find(DISPLAY, at + 1)) {
        if (sets_none(tag, at)) {
            return true;
        }
    }
    return false;
}
