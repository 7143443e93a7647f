/*
 * Quotes an attribute for a note, its value first shortened and stripped of line breaks so that
 * the note stays on one line.
 */
#include "extraction/xml_reader/attribute_text.h"

#include <cstddef>

namespace {

constexpr std::size_t LONGEST_VALUE_IN_NOTE = 40;

std::string value_for_note(std::string_view value) {
    std::string shown;
    std::size_t length = value.size();
    if (length > LONGEST_VALUE_IN_NOTE) {
        length = LONGEST_VALUE_IN_NOTE;
        // value[length] is the first byte dropped: a two-byte character at bytes 39 and 40 moves
        // the cut back to 39.
        while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xC0U) == 0x80U) {
            --length;
        }
    }
    for (const char c : value.substr(0, length)) {
        // Without the cast, UTF-8 bytes would be negative where char is signed, and turn into
        // blanks.
        shown += static_cast<unsigned char>(c) < 0x20U ? ' ' : c;
    }
    if (length < value.size()) {
        shown += "...";
    }
    return shown;
}

}  // namespace

std::string attribute_text(std::string_view name, std::string_view value) {
    std::string text(name);
    text += "=\"";
    text += value_for_note(value);
    text += '"';
    return text;
}
