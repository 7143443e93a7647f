#include "extraction/progress_line.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view PROGRESS_START = " pos.: ";
constexpr std::string_view PROGRESS_RADIUS = " / rad.: ";
constexpr std::string_view PROGRESS_END = "             \r";

// The progress line with room for three fields of seven characters.
constexpr std::string_view SHORT_PROGRESS_FRAME =
    " pos.: ....... ....... / rad.: .......             \r";
constexpr std::size_t SHORT_CX_PLACE = 7;
constexpr std::size_t SHORT_CY_PLACE = 15;
constexpr std::size_t SHORT_R_PLACE = 31;

char* append_text(char* cursor, std::string_view text) {
    std::memcpy(cursor, text.data(), text.size());
    return cursor + text.size();
}

}  // namespace

std::size_t format_progress_line_from_fields(char* out, std::string_view cx_field,
                                             std::string_view cy_field, std::string_view r_field) {
    char* cursor = append_text(out, PROGRESS_START);
    cursor = copy_coordinate_field(cursor, cx_field);
    cursor = append_text(cursor, " ");
    cursor = copy_coordinate_field(cursor, cy_field);
    cursor = append_text(cursor, PROGRESS_RADIUS);
    cursor = copy_coordinate_field(cursor, r_field);
    cursor = append_text(cursor, PROGRESS_END);
    return static_cast<std::size_t>(cursor - out);
}

std::size_t format_progress_line_from_short_fields(char* out, ShortField cx_field,
                                                   ShortField cy_field, ShortField r_field) {
    std::memcpy(out, SHORT_PROGRESS_FRAME.data(), SHORT_PROGRESS_FRAME.size());
    store_short_field(out + SHORT_CX_PLACE, cx_field, ' ');
    store_short_field(out + SHORT_CY_PLACE, cy_field, ' ');
    store_short_field(out + SHORT_R_PLACE, r_field, ' ');
    return SHORT_PROGRESS_FRAME.size();
}
