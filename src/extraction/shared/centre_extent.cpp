/*
 * Turns the keys and doubles gathered on each axis into a box, and holds the less frequent steps
 * of Span. Widening and merging compare keys as plain numbers; box() turns the outermost ones back
 * into text and parses them.
 */
#include "extraction/shared/centre_extent.h"

#include <algorithm>
#include <charconv>

namespace {

// The value of a field's text, its blanks in front skipped.
double field_text_value(const char* text, std::size_t length) {
    std::size_t start = 0;
    // from_chars skips no blanks: given ` 12.300` whole, it would fail and leave value at 0.0.
    while (start < length && text[start] == ' ') {
        ++start;
    }
    double value = 0.0;
    std::from_chars(text + start, text + length, value);
    return value;
}

// The smallest and largest value of a span's two kinds together; false when
// it holds none.
template <typename Span>
bool span_bounds(const Span& span, double& least, double& most) {
    least = span.least;
    most = span.most;
    if (span.has_keys()) {
        least = std::min(least, key_value(span.least_key));
        most = std::max(most, key_value(span.most_key()));
    }
    // A span without values still has least at plus and most at minus infinity, so this is false.
    return least <= most;
}

}  // namespace

double key_value(std::uint64_t key) {
    char text[WORD_BYTES];
    // `2319.100` fills the top byte; ` 12.300` leaves it 0 and has seven characters.
    const std::size_t length = (key >> (8 * (WORD_BYTES - 1))) != 0 ? WORD_BYTES : FIELD_WIDTH;
    for (std::size_t index = length; index-- > 0;) {
        text[index] = static_cast<char>(key & 0xff);
        key >>= 8;
    }
    return field_text_value(text, length);
}

void CentreExtent::Span::include_long(const CoordinateField& field) {
    include(field_text_value(field.text, field.length));
}

void CentreExtent::Span::widen(std::uint64_t key) {
    // Without this case the empty span's most_key(), the largest number, would stay the most for
    // good.
    if (!has_keys()) {
        least_key = key;
        key_range = 0;
        return;
    }
    // Taken before least_key moves, as most_key() is built on it: least 10, range 5 and key 7 give
    // most 15, then least 7 and range 8.
    const std::uint64_t most_so_far = std::max(most_key(), key);
    least_key = std::min(least_key, key);
    key_range = most_so_far - least_key;
}

void CentreExtent::Span::merge(const Span& other) {
    if (other.has_keys()) {
        include_key(other.least_key);
        include_key(other.most_key());
    }
    least = std::min(least, other.least);
    most = std::max(most, other.most);
}

CentreBox CentreExtent::box() const {
    CentreBox box;
    const bool has_x = span_bounds(x_, box.least_x, box.most_x);
    const bool has_y = span_bounds(y_, box.least_y, box.most_y);
    box.empty = !has_x || !has_y;
    if (box.empty) {
        box = CentreBox{};
    }
    return box;
}
