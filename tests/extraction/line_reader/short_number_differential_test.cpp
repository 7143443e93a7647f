// read_short_number makes the "%7.3f" field of a value straight from its
// text. These tests hold every field it makes against std::to_chars(fixed, 3)
// of the value that the plain reading gives (std::from_chars of the text):
// for every text of the short form of up to three integer digits, for texts
// of four integer digits of every length, for texts near the end of the
// piece, and for random texts of every form, which it must either turn down
// or get right. Its reading in one word and its reading byte by byte are
// held against each other on every text.

#include "extraction/line_reader/short_number.h"
#include "support/reference_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Reads the number text at `start` of a piece of exactly `piece` bytes,
// in a buffer of its own size, so that a read beyond it shows under
// AddressSanitizer. Gives the field as text, or "-" when it is not short.
// The reading in one word and the reading byte by byte must agree, whichever
// of them read_short_number takes in this build.
std::string short_field_of(std::string_view piece, std::size_t start = 0) {
    const auto own = std::make_unique_for_overwrite<char[]>(piece.size());
    std::memcpy(own.get(), piece.data(), piece.size());
    CoordinateField field;
    CoordinateField by_words;
    CoordinateField by_bytes;
    const std::size_t used = read_short_number(own.get(), start, piece.size(), field);
    const bool taken = used != 0;
    EXPECT_EQ(read_short_number_by_words(own.get(), start, piece.size(), by_words), used);
    EXPECT_EQ(read_short_number_by_bytes(own.get(), start, piece.size(), by_bytes), used);
    // The text read is the run of digits and points from the start.
    EXPECT_TRUE(!taken || piece.find_first_not_of("0123456789.", start) == start + used);
    if (!taken) {
        EXPECT_FALSE(field.found());
        EXPECT_FALSE(by_words.found());
        EXPECT_FALSE(by_bytes.found());
        return "-";
    }
    EXPECT_EQ(by_words.view(), field.view());
    EXPECT_EQ(by_bytes.view(), field.view());
    return std::string(field.view());
}

// A number text of `decimals` decimals (-1 for none, 0 for a bare point):
// the whole units, then the fraction with leading zeros.
std::string number_text(int whole, int decimals, int fraction) {
    std::string text = std::to_string(whole);
    if (decimals >= 0) {
        text += '.';
        if (decimals > 0) {
            const std::string digits = std::to_string(fraction);
            text += std::string(static_cast<std::size_t>(decimals) - digits.size(), '0');
            text += digits;
        }
    }
    return text;
}

// 10 to the power of `decimals`, 1 for none.
int fraction_count(int decimals) {
    int count = 1;
    for (int digit = 0; digit < decimals; ++digit) {
        count *= 10;
    }
    return count;
}

// Checks the field of a text followed by a quote, in a piece of at least
// eight bytes from the text's start (nine for a text of eight characters);
// false after reporting a difference.
bool field_is_right(const std::string& text) {
    std::string piece = text + "\"";
    piece.resize(std::max<std::size_t>(piece.size(), 8), ' ');
    const std::string got = short_field_of(piece);
    const std::string expected = text_field(text);
    if (got != expected) {
        ADD_FAILURE() << "text \"" << text << "\": got \"" << got << "\", expected \"" << expected
                      << "\"";
        return false;
    }
    return true;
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
        {"12345678", "-"},
        {"123456789", "-"},
        // Four integer digits: a field one character wider, with no blank.
        {"1000\" r=\"", "1000.000"},
        {"2319.1\" c", "2319.100"},
        {"5120\" r=\"", "5120.000"},
        {"7680.\" r=", "7680.000"},
        {"3276.953\"", "3276.953"},
        {"3276.953\" cy", "3276.953"},
        // Eight characters: the ninth byte ends the text, and must be there.
        {"3276.953", "-"},
        {"3276.9531\"", "-"},
        {"3276.953.\"", "-"},
        {"3276.95.\"", "-"},
        {"0319.1\" c", "-"},
        {"10000\" r=", "-"},
        {"10000.5\" ", "-"},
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
    };
    for (const ShortCase& row : cases) {
        SCOPED_TRACE(std::string(row.piece));
        EXPECT_EQ(short_field_of(row.piece), row.field);
    }
}

// Every text of the short form of up to three integer digits: 0 to 999
// without a leading zero, then nothing, a point, or a point and one to three
// decimals, in a piece that ends with the eighth byte from the text's start.
TEST(ShortNumber, EveryShortTextAsToChars) {
    int checked = 0;
    for (int whole = 0; whole < 1000; ++whole) {
        for (int decimals = -1; decimals <= 3; ++decimals) {
            for (int fraction = 0; fraction < fraction_count(decimals); ++fraction) {
                if (!field_is_right(number_text(whole, decimals, fraction))) {
                    return;
                }
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 1000 * (1 + 1 + 10 + 100 + 1000));
}

// Texts of four integer digits, the canvases of posters: every integer part
// from 1000 to 9999 with each form of decimals (a few fractions of each
// length, among them the smallest and the largest), and every fraction of
// every length for the integer parts at the canvases' edges.
TEST(ShortNumber, FourIntegerDigitsAsToChars) {
    for (int whole = 1000; whole < 10000; ++whole) {
        for (int decimals = -1; decimals <= 3; ++decimals) {
            const int count = fraction_count(decimals);
            for (const int fraction : {0, count - 1, (whole * 7919) % count}) {
                if (!field_is_right(number_text(whole, decimals, fraction))) {
                    return;
                }
            }
        }
    }
    for (const int whole : {1000, 3840, 5120, 7680, 9999}) {
        for (int decimals = 1; decimals <= 3; ++decimals) {
            for (int fraction = 0; fraction < fraction_count(decimals); ++fraction) {
                if (!field_is_right(number_text(whole, decimals, fraction))) {
                    return;
                }
            }
        }
    }
}

// What a short text is, said plainly: a run of digits and points that a
// byte of the piece ends, with 1 to 4 integer digits (no leading zero before
// another digit), then perhaps a point and up to 3 decimals, in a piece of
// at least eight bytes (as every piece that holds "circle" and a value is).
bool is_short_text(std::string_view piece, std::size_t start, std::string& run) {
    std::size_t end = start;
    while (end < piece.size() &&
           std::string_view("0123456789.").find(piece[end]) != std::string_view::npos) {
        ++end;
    }
    run = std::string(piece.substr(start, end - start));
    if (end == piece.size() || piece.size() < 8) {
        return false;  // the value may go on beyond the piece
    }
    const std::size_t point = run.find('.');
    const std::string integer = run.substr(0, point);
    const std::string decimals = point == std::string::npos ? "" : run.substr(point + 1);
    return !integer.empty() && integer.size() <= 4 && (integer.size() == 1 || integer[0] != '0') &&
           decimals.size() <= 3 && decimals.find('.') == std::string::npos;
}

// A value near the end of its piece, as the radius of `r="0.7" />` is: the
// text and what follows it in fewer than eight bytes, or just eight or nine,
// read from a piece whose bytes before the text are `cx="1" r="`. A text
// that runs to the end of the piece is not found, so it is not short either.
TEST(ShortNumber, TextsNearTheEndOfThePiece) {
    const std::string before = "cx=\"1\" r=\"";
    const std::string texts[] = {"0",     "7",   "0.7",  "2.5",    "12",      "12.",
                                 "1.64",  "999", "2319", "2319.1", "3276.95", "3276.953",
                                 "1.2.3", "007", "..",   ".5",     "12345",   "1.2345"};
    const std::string endings[] = {"", "\"", "\" ", "\" />", "\"/>", " />", "/", "5", "."};
    for (const std::string& text : texts) {
        for (const std::string& ending : endings) {
            const std::string piece = before + text + ending;
            SCOPED_TRACE(piece);
            std::string run;
            const bool expected_short = is_short_text(piece, before.size(), run);
            EXPECT_EQ(short_field_of(piece, before.size()), expected_short ? text_field(run) : "-");
        }
    }
}

// Random texts of digits and points, with what may follow them: each is
// taken exactly when it is short, and then given the field of its plain
// reading.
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
        std::string run;
        const std::string expected = is_short_text(piece, 0, run) ? text_field(run) : "-";
        if (got != expected) {
            ADD_FAILURE() << "piece \"" << piece << "\": got \"" << got << "\", expected \""
                          << expected << "\"";
            return;
        }
        taken += got == "-" ? 0 : 1;
    }
    EXPECT_GT(taken, 10'000);
}

}  // namespace
