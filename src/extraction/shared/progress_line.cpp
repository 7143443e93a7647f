#include "extraction/shared/progress_line.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view PROGRESS_START = " pos.: ";
constexpr std::string_view PROGRESS_RADIUS = " / rad.: ";
constexpr std::string_view PROGRESS_END = "             \r";

char* append_text(char* cursor, std::string_view text) {
    std::memcpy(cursor, text.data(), text.size());
    return cursor + text.size();
}

}  // namespace

std::size_t format_progress_line(char* out, const CoordinateField& cx, const CoordinateField& cy,
                                 const CoordinateField& r) {
    // Fields of up to a word, as every short field is, are copied whole
    // and the cursor moved on by their lengths, with no branch on the
    // lengths themselves: canvases from 1000 on mix fields of seven and
    // eight characters.
    char* cursor = append_text(out, PROGRESS_START);
    cursor = copy_field(cursor, cx);
    *cursor++ = ' ';
    cursor = copy_field(cursor, cy);
    cursor = append_text(cursor, PROGRESS_RADIUS);
    cursor = copy_field(cursor, r);
    cursor = append_text(cursor, PROGRESS_END);
    return static_cast<std::size_t>(cursor - out);
}
