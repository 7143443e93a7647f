/*
 * Writes the progress line in one of two ways that share one layout. When all three fields have
 * FIELD_WIDTH characters, a frame built at compile time is copied and the fields are laid over its
 * blanks; otherwise the parts are appended one by one. The caller must go by the returned length.
 */
#include "extraction/progress_line.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view PROGRESS_START = " pos.: ";
constexpr std::string_view PROGRESS_RADIUS = " / rad.: ";
constexpr std::string_view PROGRESS_END = "             \r";

// Where the fields go in a line whose fields all have FIELD_WIDTH
// characters: after the start, after one blank, after the radius text.
constexpr std::size_t CX_SLOT = PROGRESS_START.size();
// The start has 7 characters, the radius text 9 and the end 14, so with a FIELD_WIDTH of 7 the
// slots are 7, 15 and 31, and the frame is 52 long.
constexpr std::size_t CY_SLOT = CX_SLOT + FIELD_WIDTH + 1;
constexpr std::size_t R_SLOT = CY_SLOT + FIELD_WIDTH + PROGRESS_RADIUS.size();
constexpr std::size_t FRAME_LENGTH = R_SLOT + FIELD_WIDTH + PROGRESS_END.size();

// That line with its fields still blank, ready to be copied whole.
constexpr std::array<char, FRAME_LENGTH> PROGRESS_FRAME = [] {
    std::array<char, FRAME_LENGTH> frame{};
    // This also sets the blank between cx and cy, which no later copy writes.
    frame.fill(' ');
    PROGRESS_START.copy(frame.data(), PROGRESS_START.size());
    PROGRESS_RADIUS.copy(frame.data() + CY_SLOT + FIELD_WIDTH, PROGRESS_RADIUS.size());
    PROGRESS_END.copy(frame.data() + R_SLOT + FIELD_WIDTH, PROGRESS_END.size());
    return frame;
}();

char* append_text(char* cursor, std::string_view text) {
    std::memcpy(cursor, text.data(), text.size());
    return cursor + text.size();
}

}  // namespace

std::size_t format_progress_line(char* out, const CoordinateField& cx, const CoordinateField& cy,
                                 const CoordinateField& r) {
    if (cx.length == FIELD_WIDTH && cy.length == FIELD_WIDTH && r.length == FIELD_WIDTH) {
        std::memcpy(out, PROGRESS_FRAME.data(), FRAME_LENGTH);
        std::memcpy(out + CX_SLOT, cx.text, FIELD_WIDTH);
        std::memcpy(out + CY_SLOT, cy.text, FIELD_WIDTH);
        std::memcpy(out + R_SLOT, r.text, FIELD_WIDTH);
        return FRAME_LENGTH;
    }
    // One longer field shifts all that follows: after the eight characters of 2319.100, cy starts
    // at 16 instead of 15, so the fixed slots no longer fit.
    char* cursor = append_text(out, PROGRESS_START);
    cursor = copy_field(cursor, cx);
    *cursor++ = ' ';
    cursor = copy_field(cursor, cy);
    cursor = append_text(cursor, PROGRESS_RADIUS);
    cursor = copy_field(cursor, r);
    cursor = append_text(cursor, PROGRESS_END);
    return static_cast<std::size_t>(cursor - out);
}
