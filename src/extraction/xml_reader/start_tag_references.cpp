/*
 * Finds the entity references in a start tag's attribute values, and turns tags in other encodings
 * into UTF-8 for that scan. A raw tag that fails is_utf8_start_tag has to go through
 * start_tag_as_utf8 before for_each_tag_reference can read it. The scan copies nothing: the names
 * it reports are views into the tag's text, valid only while that text lives.
 */
#include "extraction/xml_reader/start_tag_references.h"

#include "extraction/xml_reader/svg_values/svg_number.h"

#include <cstddef>
#include <cstdint>

namespace {

// Reads a start tag from its start, moving past what it has read.
class TagText {
  public:
    explicit TagText(std::string_view text) : text_(text) {}

    // Asked only between attributes, so a / or > inside a quoted value does not end the tag.
    [[nodiscard]] bool at_end() const {
        return text_.empty() || text_.front() == '/' || text_.front() == '>';
    }

    void skip_blanks() {
        while (!text_.empty() && is_xml_blank(text_.front())) {
            text_.remove_prefix(1);
        }
    }

    // Takes the text up to the first of `ends`, or to its end.
    std::string_view take_until(std::string_view ends) {
        // When none of them is found, find_first_of gives npos and substr takes all that is left.
        const std::string_view taken = text_.substr(0, text_.find_first_of(ends));
        text_.remove_prefix(taken.size());
        return taken;
    }

    // Takes one character (the = or a quote); nothing at the end.
    char take() {
        if (text_.empty()) {
            return '\0';
        }
        const char c = text_.front();
        text_.remove_prefix(1);
        return c;
    }

  private:
    std::string_view text_;
};

// In "&#49;&w;" the first & is followed by #, so it is skipped and the search goes on past its
// semicolon at index 4; the second gives "w".
void add_value_references(std::string_view attribute, std::string_view value,
                          const std::function<void(const TagReference&)>& found) {
    for (std::size_t at = value.find('&'); at != std::string_view::npos;
         at = value.find('&', at + 1)) {
        const std::size_t end = value.find(';', at);
        if (end == std::string_view::npos) {
            return;
        }
        if (end > at + 1 && value[at + 1] != '#') {
            found(TagReference{attribute, value.substr(at + 1, end - at - 1)});
        }
        at = end;
    }
}

// For example, 0xE9 takes the second branch and becomes the bytes 0xC3 0xA9.
void append_utf8(std::uint32_t code, StartTagCopy& text) {
    if (code < 0x80U) {
        text += static_cast<char>(code);
    } else if (code < 0x800U) {
        text += static_cast<char>(0xC0U | (code >> 6U));
        text += static_cast<char>(0x80U | (code & 0x3FU));
    } else if (code < 0x10000U) {
        text += static_cast<char>(0xE0U | (code >> 12U));
        text += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
        text += static_cast<char>(0x80U | (code & 0x3FU));
    } else {
        text += static_cast<char>(0xF0U | (code >> 18U));
        text += static_cast<char>(0x80U | ((code >> 12U) & 0x3FU));
        text += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
        text += static_cast<char>(0x80U | (code & 0x3FU));
    }
}

StartTagCopy utf16_as_utf8(std::string_view raw, bool low_end_first) {
    StartTagCopy text;
    std::uint32_t high_surrogate = 0;
    for (std::size_t at = 0; at + 1 < raw.size(); at += 2) {
        const auto first = static_cast<std::uint32_t>(static_cast<unsigned char>(raw[at]));
        const auto second = static_cast<std::uint32_t>(static_cast<unsigned char>(raw[at + 1]));
        const std::uint32_t unit = low_end_first ? (second << 8U) | first : (first << 8U) | second;
        if (unit >= 0xD800U && unit < 0xDC00U) {
            high_surrogate = unit;
        } else if (unit >= 0xDC00U && unit < 0xE000U) {
            // The units 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which is 0x1F600.
            append_utf8(0x10000U + ((high_surrogate - 0xD800U) << 10U) + (unit - 0xDC00U), text);
        } else {
            append_utf8(unit, text);
        }
    }
    return text;
}

// Relies on the tag starting with <, whose UTF-16 unit has one zero byte; the side it is on tells
// the byte order.
bool is_utf16(std::string_view raw) {
    return raw.size() >= 2 &&
           ((raw[0] == '<' && raw[1] == '\0') || (raw[0] == '\0' && raw[1] == '<'));
}

}  // namespace

void for_each_tag_reference(std::string_view tag,
                            const std::function<void(const TagReference&)>& found) {
    TagText rest(tag.substr(1));
    rest.take_until(" \t\r\n/>");  // the element's name
    for (;;) {
        rest.skip_blanks();
        if (rest.at_end()) {
            return;
        }
        const std::string_view attribute = rest.take_until(" \t\r\n=");
        rest.skip_blanks();
        rest.take();  // =
        rest.skip_blanks();
        const char quote = rest.take();
        // Ends at the same kind of quote that opened it, so the other kind may stand inside.
        const std::string_view value = rest.take_until(std::string_view(&quote, 1));
        rest.take();  // the closing quote
        add_value_references(attribute, value, found);
    }
}

bool is_utf8_start_tag(std::string_view raw, bool latin1) {
    return !latin1 && !is_utf16(raw);
}

StartTagCopy start_tag_as_utf8(std::string_view raw) {
    if (is_utf16(raw)) {
        return utf16_as_utf8(raw, raw[0] == '<');
    }
    StartTagCopy text;
    for (const char c : raw) {
        // An ISO-8859-1 byte is its own code point; the unsigned cast keeps bytes from 0x80 up
        // from becoming huge codes where char is signed.
        append_utf8(static_cast<unsigned char>(c), text);
    }
    return text;
}
