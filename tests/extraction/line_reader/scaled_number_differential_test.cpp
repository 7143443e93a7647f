// The scaled field of a value (--scale) is made two ways: the plain one
// moves the point in the value's text and converts the new text as the
// default reader converts any; the fast one makes it from the field of a
// short text. These tests hold the fast way to the plain way for short
// texts of every form at every factor, and the plain way to a plain
// reference (the point moved character by character, std::from_chars,
// std::to_chars) for texts of every kind: empty, a lone point, two points,
// leading zeros, many decimals, digit runs too long for one division.

#include "extraction/line_reader/scaled_number.h"
#include "extraction/line_reader/short_number.h"
#include "extraction/shared/circle_writing.h"
#include "support/reference_numbers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The scaled field that the plain reference gives for a number text.
std::string reference_scaled_field(std::string_view number_text, unsigned exponent) {
    return reference_field(reference_number_value(reference_moved_point(number_text, exponent)));
}

std::string plain_scaled_field(std::string_view number_text, unsigned exponent) {
    CoordinateField scaled;
    make_scaled_field_plain(number_text, exponent, scaled);
    return std::string(scaled.view());
}

// Checks one short text at every factor: its short field scaled the fast
// way (through make_scaled_field, as the scanner calls it, and both ways of
// scale_short_field) against the plain way. False on a difference.
bool short_text_agrees(const std::string& text) {
    const std::string piece = text + "\" r=\"1\"/>";
    CoordinateField field;
    if (read_short_number(piece.data(), 0, piece.size(), field) == 0) {
        ADD_FAILURE() << "not short: " << text;
        return false;
    }
    for (unsigned exponent = 0; exponent <= MOST_SCALE_EXPONENT; ++exponent) {
        CoordinateField fast;
        make_scaled_field(piece, {0, true}, field, exponent, fast);
        CoordinateField by_thousandths;
        scale_short_field_by_thousandths(field, exponent, by_thousandths);
        const std::string plain = plain_scaled_field(text, exponent);
        if (fast.view() != plain || by_thousandths.view() != plain) {
            ADD_FAILURE() << text << " at 10^" << exponent << ": fast \"" << fast.view()
                          << "\", by thousandths \"" << by_thousandths.view() << "\", plain \""
                          << plain << "\"";
            return false;
        }
    }
    return true;
}

// Every short text of one to three integer digits with up to three
// decimals would be 1.1 million texts at seven factors; these cover every
// integer part of up to four digits with a few decimal forms, and every
// decimal part with a few integer parts.
TEST(ScaledNumberDifferential, ShortTextsScaleAsThePlainWay) {
    const std::vector<std::string> decimal_forms = {"",     ".",    ".0",   ".5", ".05", ".25",
                                                    ".125", ".999", ".001", ".9", ".10", ".100"};
    int failures = 0;
    for (int whole = 0; whole < 10000 && failures < 5; ++whole) {
        for (const std::string& decimals : decimal_forms) {
            failures += short_text_agrees(std::to_string(whole) + decimals) ? 0 : 1;
        }
    }
    for (const std::string whole : {"0", "7", "10", "999", "1000", "9999"}) {
        for (int decimals = 1; decimals <= 3; ++decimals) {
            int count = 1;
            for (int digit = 0; digit < decimals; ++digit) {
                count *= 10;
            }
            for (int fraction = 0; fraction < count && failures < 5; ++fraction) {
                std::string digits = std::to_string(fraction);
                digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
                failures += short_text_agrees(whole + "." + digits) ? 0 : 1;
            }
        }
    }
}

// The point moved in the text: the leading part of digits and at most one
// point, zeros appended, the point kept only before decimals that are left.
TEST(ScaledNumberDifferential, MovedPointTexts) {
    struct MovedCase {
        std::string text;
        unsigned exponent;
        std::string moved;
    };
    const std::vector<MovedCase> cases = {
        {"12.5", 3, "12500"},
        {"0.05", 3, "0050"},
        {"1.23456", 1, "12.3456"},
        {"1.23456", 5, "123456"},
        {"1.23456", 6, "1234560"},
        {"", 0, ""},
        {"", 3, "000"},
        {".", 2, "00"},
        {"12.", 1, "120"},
        {".5", 1, "5"},
        {".5", 0, ".5"},
        {"007.5", 1, "0075"},
        {"12.5.3", 1, "125"},
        {"12.5.3", 0, "12.5"},
        {"..5", 2, "00"},
        {"123", 6, "123000000"},
        {"9.99x", 1, "99.9"},
    };
    for (const MovedCase& row : cases) {
        SCOPED_TRACE(row.text + " at 10^" + std::to_string(row.exponent));
        EXPECT_EQ(moved_point_text(row.text, row.exponent), row.moved);
        EXPECT_EQ(reference_moved_point(row.text, row.exponent), row.moved);
    }
}

// The plain way against the plain reference on texts of every kind: the
// number reader's own conversion (one division up to 15 digits,
// std::from_chars beyond) and the field writer's fast paths must give what
// std::from_chars and std::to_chars give.
TEST(ScaledNumberDifferential, PlainWayMatchesTheReference) {
    std::mt19937_64 generator(20260);
    const std::string alphabet = "0123456789.";
    int failures = 0;
    for (int round = 0; round < 100000 && failures < 5; ++round) {
        std::string text;
        const std::size_t length = generator() % (round % 10 == 0 ? 40 : 12);
        for (std::size_t index = 0; index < length; ++index) {
            // Points are rarer than digits, as in real texts.
            text += generator() % 8 == 0 ? '.' : alphabet[generator() % 10];
        }
        for (unsigned exponent = 0; exponent <= MOST_SCALE_EXPONENT; ++exponent) {
            const std::string plain = plain_scaled_field(text, exponent);
            const std::string reference = reference_scaled_field(text, exponent);
            if (plain != reference) {
                ADD_FAILURE() << "\"" << text << "\" at 10^" << exponent << ": plain \"" << plain
                              << "\", reference \"" << reference << "\"";
                ++failures;
                break;
            }
        }
    }
}

}  // namespace
