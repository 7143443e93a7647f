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

std::size_t format_progress_line(char* out, const CircleAttributes& circle) {
    char* cursor = append_text(out, PROGRESS_START);
    cursor += format_coordinate(cursor, circle.cx);
    cursor = append_text(cursor, " ");
    cursor += format_coordinate(cursor, circle.cy);
    cursor = append_text(cursor, PROGRESS_RADIUS);
    cursor += format_coordinate(cursor, circle.r);
    cursor = append_text(cursor, PROGRESS_END);
    return static_cast<std::size_t>(cursor - out);
}
