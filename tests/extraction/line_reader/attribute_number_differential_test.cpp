// read_attribute_number takes a shortcut for the common number text (digits,
// perhaps a point and more digits, at most fifteen digits: one division).
// These tests hold it and convert_number_text against the plain way: copy
// the run of digits and points, keep its leading part of digits and at most
// one point, and convert that with std::from_chars.

#include "extraction/line_reader/attribute_number.h"
#include "support/reference_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

bool is_number_character(char character) {
    return (character >= '0' && character <= '9') || character == '.';
}

// Reading a value at `start` of the piece, the plain way.
std::optional<double> reference_reading(std::string_view piece, std::size_t start) {
    std::size_t end = start;
    while (end < piece.size() && is_number_character(piece[end])) {
        ++end;
    }
    if (end >= piece.size()) {
        return std::nullopt;
    }
    return reference_number_value(piece.substr(start, end - start));
}

// Same bits: a value and its copy compare equal even where == would not.
bool same_value(std::optional<double> left, std::optional<double> right) {
    if (left.has_value() != right.has_value()) {
        return false;
    }
    return !left || std::memcmp(&*left, &*right, sizeof(double)) == 0;
}

// Random number texts: runs of digits with points here and there, leading
// zeros, lone and doubled points, and up to forty digits.
class NumberTexts {
  public:
    explicit NumberTexts(std::uint64_t seed) : generator_(seed) {}

    std::string next() {
        std::string text;
        const int shape = pick(0, 9);
        if (shape == 0) {
            text = std::string(static_cast<std::size_t>(pick(0, 3)), '.');
        }
        const int integer_digits = pick(0, shape == 1 ? 40 : 6);
        if (shape == 2) {
            text.append(static_cast<std::size_t>(pick(1, 4)), '0');
        }
        append_digits(text, integer_digits);
        if (pick(0, 3) != 0) {
            text += '.';
            append_digits(text, pick(0, shape == 3 ? 25 : 5));
        }
        if (shape == 4) {
            text += '.';
            append_digits(text, pick(0, 3));
        }
        return text;
    }

  private:
    int pick(int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(generator_);
    }
    void append_digits(std::string& text, int count) {
        for (int index = 0; index < count; ++index) {
            text += static_cast<char>('0' + pick(0, 9));
        }
    }
    std::mt19937_64 generator_;
};

TEST(AttributeNumberDifferential, ConversionOfRandomNumberTexts) {
    NumberTexts texts(41);
    int mismatches = 0;
    for (int round = 0; round < 300'000 && mismatches < 10; ++round) {
        const std::string text = texts.next();
        const double expected = reference_number_value(text);
        const double got = convert_number_text(text);
        if (!same_value(got, expected)) {
            ++mismatches;
            ADD_FAILURE() << "text \"" << text << "\": got " << got << ", expected " << expected;
        }
    }
}

TEST(AttributeNumberDifferential, ReadingInPiecesOfEveryEnding) {
    // The text stands after a pattern and is followed by what ends it, by
    // nothing at all (the end of the piece) or by a byte that is no digit.
    const std::string_view endings[] = {
        "\" r=\"1\"/>", "", "\"", "px\"", "-", " ", "e3\"", "\xb2\"", std::string_view("\0\"", 2)};
    NumberTexts texts(42);
    int mismatches = 0;
    for (int round = 0; round < 300'000 && mismatches < 10; ++round) {
        const std::string_view ending =
            endings[static_cast<std::size_t>(round) % std::size(endings)];
        const std::string piece = "<circle cx=\"" + texts.next() + std::string(ending);
        const std::optional<double> expected = reference_reading(piece, 12);
        double stored = -1.0;
        const bool found = read_attribute_number(piece, 12, stored);
        const std::optional<double> got = found ? std::optional<double>(stored) : std::nullopt;
        if (!same_value(got, expected) || (!found && stored != -1.0)) {
            ++mismatches;
            ADD_FAILURE() << "piece \"" << piece << "\"";
        }
    }
}

}  // namespace
