#include "support/reference_extraction.h"

#include "support/reference_line_hints.h"
#include "support/reference_numbers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int BUFFER_SIZE = 200;
constexpr int PIECE_LIMIT = BUFFER_SIZE - 1;
constexpr double NOT_FOUND = -1.0;

// The bytes as the text stream delivers them.
std::string text_stream(std::string_view drawing) {
    std::string text;
    for (const char byte : drawing) {
        if (byte == '\x1a') {
            break;
        }
        if (byte != '\r') {
            text.push_back(byte);
        }
    }
    return text;
}

// Reads the next piece as fgets does: characters up to and including the
// next line feed, at most 199, then a NUL; `taken` says how many. False at
// the end of the text.
bool read_piece(const std::string& text, std::size_t& position, char* piece, int& taken) {
    if (position >= text.size()) {
        return false;
    }
    int count = 0;
    while (count < PIECE_LIMIT && position < text.size()) {
        const char character = text[position];
        ++position;
        piece[count] = character;
        ++count;
        if (character == '\n') {
            break;
        }
    }
    piece[count] = '\0';
    taken = count;
    return true;
}

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

// The longest leading part of digits and at most one point, converted if it
// holds a digit; 0.0 otherwise.
double convert(const char* number_text) {
    char leading[BUFFER_SIZE + 16];  // a moved point adds up to six zeros
    int length = 0;
    bool has_digit = false;
    bool has_point = false;
    for (int k = 0; number_text[k] != '\0'; ++k) {
        if (number_text[k] == '.') {
            if (has_point) {
                break;
            }
            has_point = true;
        } else {
            has_digit = true;
        }
        leading[length] = number_text[k];
        ++length;
    }
    leading[length] = '\0';
    if (!has_digit) {
        return 0.0;
    }
    return std::strtod(leading, nullptr);
}

// Copies the digits and points from `start` on into number_text, NUL-ended;
// the first other character ends them and gives the converted value. False
// when the piece ends first.
bool read_attribute_number(const char* piece, int length, int start, char* number_text,
                           double& value) {
    for (int j = start; j < length; ++j) {
        if (is_digit(piece[j]) || piece[j] == '.') {
            number_text[j - start] = piece[j];
        } else {
            number_text[j - start] = '\0';
            value = convert(number_text);
            return true;
        }
    }
    return false;
}

// True when the pattern stands in the piece from position i on.
bool matches(const char* piece, int i, const char* pattern) {
    for (int k = 0; pattern[k] != '\0'; ++k) {
        if (piece[i + k] != pattern[k]) {
            return false;
        }
    }
    return true;
}

// The first cx, cy and r values of a circle piece of `length` bytes, or
// NOT_FOUND: every position below length - 4 gets the three tests in turn.
// The texts of the cx and cy values taken are kept, and where they start
// goes to the starts.
void scan_circle_line(const char* piece, int length, double& cx, double& cy, double& r,
                      std::string& cx_text, std::string& cy_text, int& cx_start, int& cy_start) {
    char number_text[BUFFER_SIZE] = {};
    cx = NOT_FOUND;
    cy = NOT_FOUND;
    r = NOT_FOUND;
    double value = 0.0;
    for (int i = 0; i < length - 4; ++i) {
        if (cx == NOT_FOUND && matches(piece, i, "cx=\"") &&
            read_attribute_number(piece, length, i + 4, number_text, value)) {
            cx = value;
            cx_text = number_text;
            cx_start = i + 4;
        }
        if (cy == NOT_FOUND && matches(piece, i, "cy=\"") &&
            read_attribute_number(piece, length, i + 4, number_text, value)) {
            cy = value;
            cy_text = number_text;
            cy_start = i + 4;
        }
        if (r == NOT_FOUND && matches(piece, i, "r=\"") &&
            read_attribute_number(piece, length, i + 3, number_text, value)) {
            r = value;
        }
    }
}

// A text that snprintf wrote into a buffer of `size` bytes, its NUL dropped.
std::string printed_text(std::string text, int size) {
    text.resize(static_cast<std::size_t>(size));
    return text;
}

// The texts of an accepted circle. A found value has at most 195 digits, so
// a thousand bytes hold any of these lines.
std::string progress_line(double cx, double cy, double r) {
    std::string text(1000, '\0');
    const int size = std::snprintf(text.data(), text.size(),
                                   " pos.: %7.3f %7.3f / rad.: %7.3f             \r", cx, cy, r);
    return printed_text(text, size);
}

std::string node_line(int number, double cx, double cy) {
    std::string text(1000, '\0');
    const int size = std::snprintf(text.data(), text.size(), "%d %7.3f %7.3f\r\n", number, cx, -cy);
    return printed_text(text, size);
}

}  // namespace

ExtractionResult reference_extraction(std::string_view drawing, unsigned scale_exponent) {
    ExtractionResult result;
    const std::string text = text_stream(drawing);
    std::size_t position = 0;
    char piece[BUFFER_SIZE];
    int position_count = 0;
    int taken = 0;
    ReferenceLineHints hints;
    while (read_piece(text, position, piece, taken)) {
        // fgets stopped at the limit, not at a line feed: the line was cut.
        const bool cut = taken == PIECE_LIMIT && piece[PIECE_LIMIT - 1] != '\n';
        int length = static_cast<int>(std::strlen(piece));
        if (length > 0 && piece[length - 1] == '\n') {
            piece[length - 1] = '\0';
            --length;
        }
        if (std::strstr(piece, "circle") == nullptr) {
            hints.piece(piece, length, ReferenceLineHints::Outcome::OTHER, cut, 0, 0);
            continue;
        }
        result.cut_pieces += cut ? 1 : 0;
        ExtractionEvent event;
        std::string cx_text;
        std::string cy_text;
        int cx_start = 0;
        int cy_start = 0;
        scan_circle_line(piece, length, event.cx, event.cy, event.r, cx_text, cy_text, cx_start,
                         cy_start);
        if (event.cx != NOT_FOUND && event.cy != NOT_FOUND && event.r != NOT_FOUND) {
            event.accepted = true;
            event.progress_line = progress_line(event.cx, event.cy, event.r);
            const double node_cx =
                scale_exponent == 0
                    ? event.cx
                    : convert(reference_moved_point(cx_text, scale_exponent).c_str());
            const double node_cy =
                scale_exponent == 0
                    ? event.cy
                    : convert(reference_moved_point(cy_text, scale_exponent).c_str());
            result.node_lines += node_line(position_count + 1, node_cx, node_cy);
            ++position_count;
            hints.piece(piece, length, ReferenceLineHints::Outcome::NODE, cut, cx_start, cy_start);
        } else {
            event = ExtractionEvent{};
            hints.piece(piece, length, ReferenceLineHints::Outcome::UNKNOWN, cut, 0, 0);
        }
        result.events.push_back(event);
    }
    result.hints = hints.counts();
    return result;
}
