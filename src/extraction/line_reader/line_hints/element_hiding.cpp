/*
 * Tries each `display` of the tag in turn and stops at the first that is set to none, so an
 * earlier `display:block` does not hide a later `display:none`.
 */
#include "extraction/line_reader/line_hints/element_hiding.h"

namespace {

constexpr std::string_view DISPLAY = "display";
constexpr std::string_view NONE = "none";

// True for a byte that goes on a word: a letter, a digit, `-` or `_`.
bool word_byte(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_';
}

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
        // `display=none` without a quote does not count.
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) {
            return false;
        }
        at = skip_blanks(tag, at + 1);
    } else {
        return false;
    }
    // In `display:none;` the word starts at 8 and `end` is 12, where `;` ends it; in
    // `display:none-x` the `-` goes on the word. The skips never pass the tag's size, so substr
    // cannot throw.
    const std::size_t end = at + NONE.size();
    return tag.substr(at, NONE.size()) == NONE && (end == tag.size() || !word_byte(tag[end]));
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
