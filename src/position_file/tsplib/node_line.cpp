#include "position_file/tsplib/node_line.h"

#include <array>
#include <cstring>

namespace {

// Node numbers come one after the other, so the text of the last one is
// kept and the next is made by adding one to its digits, as an odometer
// does; any other number is written out in full.
struct NodeNumberText {
    std::int64_t number = -1;
    std::array<char, 24> digits{};  // the text, from digits[0]; the rest unused
    std::size_t length = 0;
};
// One a thread: batches of a drawing are numbered on several threads.
thread_local NodeNumberText last_node_number;

// Makes the text of a number, which is never negative, in full.
void make_node_number_text(NodeNumberText& text, std::int64_t number) {
    auto rest = static_cast<std::uint64_t>(number);
    char reversed[20];
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    for (std::size_t index = 0; index < count; ++index) {
        text.digits[index] = reversed[count - 1 - index];
    }
    text.length = count;
    text.number = number;
}

// Turns the text of a number into that of the next one.
inline void advance_node_number_text(NodeNumberText& text) {
    std::size_t index = text.length;
    while (index > 0 && text.digits[index - 1] == '9') {
        text.digits[--index] = '0';
    }
    if (index > 0) {
        ++text.digits[index - 1];
    } else {
        // All nines: one digit more, a one followed by the zeros.
        text.digits[text.length++] = '0';
        text.digits[0] = '1';
    }
    ++text.number;
}

// Writes a node number, which is never negative, in decimal; returns the end.
inline char* write_node_number(char* out, std::int64_t number) {
    NodeNumberText& text = last_node_number;
    if (number > 0 && number - 1 == text.number) {
        advance_node_number_text(text);
    } else if (number != text.number) {
        make_node_number_text(text, number);
    }
    std::memcpy(out, text.digits.data(), text.digits.size());
    return out + text.length;
}

// Writes the number and a blank; returns the end.
inline char* write_line_start(char* out, std::int64_t number) {
    char* cursor = write_node_number(out, number);
    *cursor++ = ' ';
    return cursor;
}

// Writes the field of cx and a blank; returns the end.
inline char* write_x_field(char* out, const CoordinateField& cx) {
    char* cursor = copy_field(out, cx);
    *cursor++ = ' ';
    return cursor;
}

inline std::size_t end_line(char* out, char* cursor) {
    *cursor++ = '\r';
    *cursor++ = '\n';
    return static_cast<std::size_t>(cursor - out);
}

}  // namespace

std::size_t format_node_tail(char* out, const CoordinateField& cx, const CoordinateField& cy) {
    char* cursor = write_x_field(out, cx);
    cursor += write_negated_field(cursor, cy);
    return end_line(out, cursor);
}

std::size_t format_node_line(char* out, std::int64_t number, const CoordinateField& cx,
                             const CoordinateField& cy) {
    char* const tail = write_line_start(out, number);
    return static_cast<std::size_t>(tail - out) + format_node_tail(tail, cx, cy);
}

std::size_t format_node_line_from_negated(char* out, std::int64_t number, const CoordinateField& cx,
                                          const CoordinateField& negated_cy) {
    char* cursor = write_x_field(write_line_start(out, number), cx);
    cursor = copy_field(cursor, negated_cy);
    return end_line(out, cursor);
}

std::size_t number_node_tail(char* out, std::int64_t number, std::string_view tail) {
    char* const cursor = write_line_start(out, number);
    // Nearly every tail is short: copied in one fixed-size move, which
    // needs no call.
    if (tail.size() <= SHORT_NODE_TAIL) {
        std::memcpy(cursor, tail.data(), SHORT_NODE_TAIL);
    } else {
        std::memcpy(cursor, tail.data(), tail.size());
    }
    return static_cast<std::size_t>(cursor - out) + tail.size();
}
