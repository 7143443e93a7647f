/*
 * Splits a text into lines and fields in a single forward pass. Each call of next() resumes at
 * position_, sorts bytes by a table of 256 kinds, and stops after the first line that has a field.
 * The fields are views into the text given to the constructor, so that text must outlive them.
 */
#include "tour_drawer/text/text_lines.h"

#include <array>
#include <cstdint>

namespace {

enum ByteKind : std::uint8_t {
    FIELD_BYTE = 0,  // part of a field
    BLANK = 1,       // separates fields within a line
    LINE_END = 2,    // ends the line (and separates fields)
};

constexpr std::array<std::uint8_t, 256> byte_kinds() {
    // Zero-filled, which makes each byte a FIELD_BYTE unless it is set below.
    std::array<std::uint8_t, 256> kinds{};
    for (const unsigned byte : {0x09U, 0x1FU, 0x20U}) {
        kinds[byte] = BLANK;
    }
    for (const unsigned byte : {0x0AU, 0x0BU, 0x0CU, 0x0DU, 0x1CU, 0x1DU, 0x1EU}) {
        kinds[byte] = LINE_END;
    }
    return kinds;
}

constexpr std::array<std::uint8_t, 256> BYTE_KINDS = byte_kinds();

std::uint8_t kind_of(char byte) {
    // A plain char may be signed; without the cast, a byte from 0x80 up could give an index
    // outside the table.
    return BYTE_KINDS[static_cast<unsigned char>(byte)];
}

}  // namespace

bool TextLines::next() {
    const std::size_t size = text_.size();
    while (position_ < size) {
        // Counted before the line is known to hold a field, so that skipped lines count too.
        ++line_number_;
        fields_.clear();
        std::size_t at = position_;
        for (;;) {
            while (at < size && kind_of(text_[at]) == BLANK) {
                ++at;
            }
            if (at == size || kind_of(text_[at]) == LINE_END) {
                break;
            }
            const std::size_t start = at;
            while (at < size && kind_of(text_[at]) == FIELD_BYTE) {
                ++at;
            }
            fields_.push_back(text_.substr(start, at - start));
        }
        // Past the line's end: CR LF is one end.
        if (at < size) {
            // Taking CR LF as two ends would number an extra blank line and put later messages off
            // by one.
            const bool cr_lf = text_[at] == '\r' && at + 1 < size && text_[at + 1] == '\n';
            at += cr_lf ? 2 : 1;
        }
        position_ = at;
        if (!fields_.empty()) {
            return true;
        }
    }
    return false;
}
