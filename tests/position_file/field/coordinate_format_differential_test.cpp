// format_coordinate takes shortcuts (rounding from value * 1000 away from
// ties, fields of small values put together from tables). These tests hold
// it against the plain way, std::to_chars with three fixed decimals padded to
// seven characters, over values chosen to break the shortcuts.

#include "extraction/line_reader/attribute_number.h"
#include "position_file/field/coordinate_format.h"
#include "support/reference_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string formatted_text(double value) {
    char text[COORDINATE_TEXT_CAPACITY];
    return {text, format_coordinate(text, value)};
}

// Compares both ways for the value and its negation; stops after a few
// mismatches so that a fault does not flood the log.
class FormatComparison {
  public:
    void check(double value) {
        check_one(value);
        check_one(-value);
    }
    ~FormatComparison() {
        EXPECT_EQ(mismatches_, 0);
    }
    FormatComparison() = default;
    FormatComparison(const FormatComparison&) = delete;
    FormatComparison& operator=(const FormatComparison&) = delete;

  private:
    void check_one(double value) {
        const std::string expected = reference_field(value);
        const std::string got = formatted_text(value);
        if (got != expected && ++mismatches_ <= 10) {
            ADD_FAILURE() << "value " << std::hexfloat << value << std::defaultfloat << " ("
                          << expected << "): got \"" << got << "\"";
        }
    }
    int mismatches_ = 0;
};

// The double just below and just above.
double below(double value) {
    return std::nextafter(value, -std::numeric_limits<double>::infinity());
}
double above(double value) {
    return std::nextafter(value, std::numeric_limits<double>::infinity());
}

// Every multiple of `step` from 0 below `end`, then multiples of a larger,
// odd stride up to `sparse_end`, so that large values are sampled too.
template <typename Visit>
void visit_multiples(std::int64_t end, std::int64_t sparse_end, Visit visit) {
    for (std::int64_t multiple = 0; multiple < end; ++multiple) {
        visit(multiple);
    }
    for (std::int64_t multiple = end; multiple < sparse_end; multiple += 1'000'003) {
        visit(multiple);
    }
}

TEST(FormatCoordinateDifferential, ExactTiesAndTheirNeighbours) {
    // A value halfway between two thousandths is an odd multiple of 1/16:
    // all of them up to 2^16 and a sample up to 2^31, with both neighbours.
    FormatComparison comparison;
    visit_multiples(std::int64_t{1} << 20, std::int64_t{1} << 35, [&](std::int64_t sixteenths) {
        const double value = static_cast<double>(sixteenths) / 16.0;
        comparison.check(value);
        comparison.check(below(value));
        comparison.check(above(value));
    });
}

TEST(FormatCoordinateDifferential, DecimalTiesAsParsed) {
    // Texts such as 0.0005 and 12.3455: their doubles lie just beside the tie,
    // on either side, and must round the way the exact value says.
    FormatComparison comparison;
    visit_multiples(300'000, 200'000'000'000, [&](std::int64_t thousandths) {
        const std::string text = std::to_string(thousandths / 1000) + "." +
                                 std::to_string(1000 + thousandths % 1000).substr(1) + "5";
        const double value = convert_number_text(text);
        comparison.check(value);
        comparison.check(below(value));
        comparison.check(above(value));
    });
}

TEST(FormatCoordinateDifferential, BoundariesOfTheShortcuts) {
    FormatComparison comparison;
    const std::vector<double> edges = {0.0,
                                       0.0004999,
                                       0.0005,
                                       0.001,
                                       0.9995,
                                       1.0,
                                       9.9995,
                                       99.9995,
                                       999.9994999,
                                       999.9995,
                                       999.9995001,
                                       1000.0,
                                       1000.0005,
                                       9999.9995,
                                       1e6,
                                       1e9,
                                       1073741823.9995,
                                       1073741824.0,
                                       1073741824.0005,
                                       1e12,
                                       4503599627370496.0,
                                       1e15,
                                       1e16,
                                       1e19,
                                       1e22,
                                       1e300,
                                       1e308};
    for (const double edge : edges) {
        double value = edge;
        for (int step = 0; step < 64; ++step) {
            value = below(value);
        }
        for (int step = 0; step < 128; ++step) {
            comparison.check(value);
            value = above(value);
        }
    }
    comparison.check(std::numeric_limits<double>::denorm_min());
    comparison.check(std::numeric_limits<double>::min());
    comparison.check(std::numeric_limits<double>::max());
    comparison.check(std::numeric_limits<double>::infinity());
}

TEST(FormatCoordinateDifferential, RandomValuesOfEveryMagnitude) {
    FormatComparison comparison;
    std::mt19937_64 generator(20240611);
    std::uniform_real_distribution<double> exponent(-12.0, 22.0);
    std::uniform_real_distribution<double> drawing_scale(0.0, 2000.0);
    for (int round = 0; round < 300'000; ++round) {
        comparison.check(std::pow(10.0, exponent(generator)));
        comparison.check(drawing_scale(generator));
        // Any bit pattern of a finite double.
        double any = 0.0;
        const std::uint64_t bits = generator();
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any)) {
            comparison.check(any);
        }
    }
}

TEST(FormatCoordinateDifferential, ValuesParsedFromNumberTexts) {
    // Number texts as drawings hold them: leading zeros, lone and trailing
    // points, up to nine decimals, up to twelve integer digits.
    FormatComparison comparison;
    std::mt19937_64 generator(7);
    std::uniform_int_distribution<int> digit('0', '9');
    std::uniform_int_distribution<int> count(0, 12);
    std::uniform_int_distribution<int> decimal_count(0, 9);
    for (int round = 0; round < 500'000; ++round) {
        std::string text;
        for (int index = count(generator); index > 0; --index) {
            text += static_cast<char>(digit(generator));
        }
        const int decimals = decimal_count(generator);
        if (decimals > 0 || round % 7 == 0) {
            text += '.';
        }
        for (int index = decimals; index > 0; --index) {
            text += static_cast<char>(digit(generator));
        }
        comparison.check(convert_number_text(text));
    }
}

}  // namespace
