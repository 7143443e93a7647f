// read_short_number makes the "%7.3f" field of a value straight from its
// text. These tests hold every field it makes against std::to_chars(fixed, 3)
// of the value that the plain reading gives (std::from_chars of the text):
// for every text of the short form, and for random texts of every form,
// which it must either turn down or get right.

#include "extraction/short_number.h"
#include "support/reference_numbers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace {

// The field that to_chars gives for the value of a number text.
std::string text_field(std::string_view number_text) {
    return reference_field(reference_number_value(number_text));
}

// Reads the number text at the start of a piece of exactly `piece` bytes,
// in a buffer of its own size, so that a read beyond it shows under
// AddressSanitizer. Gives the field as text, or "-" when it is not short.
std::string short_field_of(std::string_view piece) {
    const auto own = std::make_unique_for_overwrite<char[]>(piece.size());
    std::memcpy(own.get(), piece.data(), piece.size());
    CoordinateField field;
    if (!read_short_number(own.get(), 0, piece.size(), field)) {
        EXPECT_FALSE(field.found());
        return "-";
    }
    return std::string(field.view());
}

struct ShortCase {
    std::string_view piece;  // the number text and what follows it
    std::string_view field;  // "-" when the text is not short
};

TEST(ShortNumber, FormsTakenAndTurnedDown) {
    const ShortCase cases[] = {
        {"882.94\" c", "882.940"},
        {"0.5\" cy=\"", "  0.500"},
        {"5\" cy=\"1\"", "  5.000"},
        {"5.\" cy=\"1", "  5.000"},
        {"0\" cy=\"1\"", "  0.000"},
        {"999.999\"/", "999.999"},
        {"12.3px\" r", " 12.300"},
        {"7 \"/>\"  ", "  7.000"},
        // The whole text and the byte after it lie in the first eight bytes.
        {"999.999\"", "999.999"},
        {"999.999", "-"},
        {"1.64\" />", "  1.640"},
        // More digits, leading zeros, no integer digit, a second point.
        {"1000\" r=\"", "-"},
        {"1.2345\" r", "-"},
        {"0.0005\" r", "-"},
        {"007\" r=\"1", "-"},
        {"00.5\" r=\"", "-"},
        {".5\" r=\"1\"", "-"},
        {".\" r=\"1\"/", "-"},
        {"\" r=\"1\"/>", "-"},
        {"1.2.3\" r=", "-"},
        {"12.\" r=\"1", " 12.000"},
        {"12..\" r=\"", "-"},
        {"12345678", "-"},
    };
    for (const ShortCase& row : cases) {
        SCOPED_TRACE(std::string(row.piece));
        EXPECT_EQ(short_field_of(row.piece), row.field);
    }
}

// Every text of the short form: 0 to 999 without a leading zero, then
// nothing, a point, or a point and one to three decimals, in a piece that
// ends with the eighth byte from the text's start.
TEST(ShortNumber, EveryShortTextAsToChars) {
    int checked = 0;
    for (int whole = 0; whole < 1000; ++whole) {
        const std::string integer = std::to_string(whole);
        for (int decimals = -1; decimals <= 3; ++decimals) {
            int fraction_count = 1;
            for (int digit = 0; digit < decimals; ++digit) {
                fraction_count *= 10;
            }
            for (int fraction = 0; fraction < fraction_count; ++fraction) {
                std::string text = integer;
                if (decimals >= 0) {
                    text += '.';
                    if (decimals > 0) {
                        const std::string digits = std::to_string(fraction);
                        text +=
                            std::string(static_cast<std::size_t>(decimals) - digits.size(), '0');
                        text += digits;
                    }
                }
                std::string piece = text + "\"";
                piece.resize(8, ' ');
                const std::string got = short_field_of(piece);
                const std::string expected = text_field(text);
                if (got != expected) {
                    ADD_FAILURE() << "text \"" << text << "\": got \"" << got << "\", expected \""
                                  << expected << "\"";
                    return;
                }
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 1000 * (1 + 1 + 10 + 100 + 1000));
}

// Random texts of digits and points, with what may follow them: each is
// either turned down or given the field of its plain reading.
TEST(ShortNumber, RandomTextsAreTurnedDownOrRight) {
    std::mt19937_64 generator(43);
    auto pick = [&generator](int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(generator);
    };
    const std::string_view endings[] = {
        "\"", " ", "-", "e", "/", "\xb2", std::string_view("\0", 1)};
    int taken = 0;
    for (int round = 0; round < 400'000; ++round) {
        std::string text;
        const int length = pick(0, 9);
        for (int index = 0; index < length; ++index) {
            text += pick(0, 5) == 0 ? '.' : static_cast<char>('0' + pick(0, 9));
        }
        std::string piece = text + std::string(endings[static_cast<std::size_t>(pick(0, 6))]);
        const int filler = pick(0, 8);
        for (int index = 0; index < filler; ++index) {
            piece += static_cast<char>(pick(0, 1) == 0 ? '0' + pick(0, 9) : '.');
        }
        const std::string got = short_field_of(piece);
        if (got == "-") {
            continue;
        }
        ++taken;
        // Taken texts are digits with at most one point, ended by the ending.
        if (got != text_field(text)) {
            ADD_FAILURE() << "piece \"" << piece << "\": got \"" << got << "\", expected \""
                          << text_field(text) << "\"";
            return;
        }
    }
    EXPECT_GT(taken, 10'000);
}

}  // namespace
