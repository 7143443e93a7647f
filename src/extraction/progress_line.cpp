#include "extraction/progress_line.h"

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
