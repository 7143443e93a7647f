#include "position_file/node_line.h"

#include <charconv>

std::size_t format_node_line(char* out, std::int64_t number, double cx, double cy) {
    char* cursor = std::to_chars(out, out + 24, number).ptr;
    *cursor++ = ' ';
    cursor += format_coordinate(cursor, cx);
    *cursor++ = ' ';
    cursor += format_coordinate(cursor, -cy);
    *cursor++ = '\r';
    *cursor++ = '\n';
    return static_cast<std::size_t>(cursor - out);
}
