/*
 * Lays out the node lines of the position file as bytes in the caller's buffer. The two templates
 * hold the layout once for both kinds of field, and the public overloads only pick the kind. A
 * line is made either whole or as a tail that gets its number later; both ways share the same
 * steps, so the bytes agree. Nothing here checks the room at `out`.
 */
#include "position_file/tsplib/node_line.h"

#include <cstring>

namespace {

// Writes the number and a blank; returns the end.
inline char* write_line_start(char* out, NodeNumbers& numbers, std::int64_t number) {
    // write() also fills bytes after the digits, so the blank has to be stored after this call,
    // over the first of them.
    char* cursor = numbers.write(out, number);
    *cursor++ = ' ';
    return cursor;
}

// Writes the field of cx and a blank; returns the end.
template <typename Field>
char* write_x_field(char* out, const Field& cx) {
    char* cursor = copy_field(out, cx);
    *cursor++ = ' ';
    return cursor;
}

inline std::size_t end_line(char* out, char* cursor) {
    *cursor++ = '\r';
    *cursor++ = '\n';
    // Counted from `out`, so the CR LF is in the length.
    return static_cast<std::size_t>(cursor - out);
}

// format_node_tail for fields of either kind.
template <typename Field>
std::size_t write_node_tail(char* out, const Field& cx, const Field& cy) {
    char* cursor = write_x_field(out, cx);
    // write_negated_field gives a length, where copy_field gives the end; hence the +=.
    cursor += write_negated_field(cursor, cy);
    return end_line(out, cursor);
}

// format_node_line for fields of either kind.
template <typename Field>
std::size_t write_node_line(char* out, NodeNumbers& numbers, std::int64_t number, const Field& cx,
                            const Field& cy) {
    char* const tail = write_line_start(out, numbers, number);
    // The tail's length starts at `tail`, so the number and its blank are added.
    return static_cast<std::size_t>(tail - out) + write_node_tail(tail, cx, cy);
}

}  // namespace

std::size_t format_node_tail(char* out, const CoordinateField& cx, const CoordinateField& cy) {
    return write_node_tail(out, cx, cy);
}

std::size_t format_node_tail(char* out, const ScaledShortField& cx, const ScaledShortField& cy) {
    return write_node_tail(out, cx, cy);
}

std::size_t format_node_line(char* out, NodeNumbers& numbers, std::int64_t number,
                             const CoordinateField& cx, const CoordinateField& cy) {
    return write_node_line(out, numbers, number, cx, cy);
}

std::size_t format_node_line(char* out, NodeNumbers& numbers, std::int64_t number,
                             const ScaledShortField& cx, const ScaledShortField& cy) {
    return write_node_line(out, numbers, number, cx, cy);
}

std::size_t format_node_line_from_negated(char* out, NodeNumbers& numbers, std::int64_t number,
                                          const CoordinateField& cx,
                                          const CoordinateField& negated_cy) {
    char* cursor = write_x_field(write_line_start(out, numbers, number), cx);
    // The sign is already in this field, so it is copied as it stands.
    cursor = copy_field(cursor, negated_cy);
    return end_line(out, cursor);
}

std::size_t number_node_tail(char* out, NodeNumbers& numbers, std::int64_t number,
                             std::string_view tail) {
    char* const cursor = write_line_start(out, numbers, number);
    // Nearly every tail is short: copied in one fixed-size move, which
    // needs no call.
    if (tail.size() <= SHORT_NODE_TAIL) {
        // With number 12 and a tail of 17 bytes, 32 bytes are copied after "12 ", but the length
        // returned is 3 + 17 = 20.
        std::memcpy(cursor, tail.data(), SHORT_NODE_TAIL);
    } else {
        std::memcpy(cursor, tail.data(), tail.size());
    }
    return static_cast<std::size_t>(cursor - out) + tail.size();
}
