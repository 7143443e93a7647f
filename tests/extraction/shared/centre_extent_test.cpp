// The box of the centres: fields of up to a word compared by their keys,
// longer fields and the XML reader's values as doubles, boxes merged.

#include "extraction/shared/centre_extent.h"
#include "extraction/line_reader/short_number.h"
#include "position_file/field/coordinate_format.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

CoordinateField field_of(double value) {
    CoordinateField field;
    format_field(field, value);
    return field;
}

// Keys sort as the values of their fields do, across the widths of seven
// and eight characters, and give their values back.
TEST(CentreExtent, KeysSortAsTheValues) {
    const std::vector<double> values = {0.0,   0.001, 0.5,     5.0,    9.999,  12.3,
                                        99.99, 100.0, 999.999, 1000.0, 2319.1, 9999.999};
    for (std::size_t index = 0; index < values.size(); ++index) {
        SCOPED_TRACE(values[index]);
        const std::uint64_t key = field_key(field_of(values[index]));
        EXPECT_DOUBLE_EQ(key_value(key), values[index]);
        if (index > 0) {
            EXPECT_LT(field_key(field_of(values[index - 1])), key);
        }
    }
}

// A field's key depends on the field's bytes alone: not on what its text
// held before (a longer field, whose bytes stay beyond the new one's end)
// nor on the way it was made, formatted from a value or straight from a
// short text. Each key gives its value back, and the keys sort as the
// values do.
TEST(CentreExtent, KeysAreThoseOfTheFieldsBytesAlone) {
    const std::vector<std::string> texts = {"0",    "0.001",  "5",      "9.999",
                                            "12.3", "99.99",  "100",    "999.999",
                                            "1000", "2319.1", "5000.5", "9999.999"};
    std::uint64_t previous = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const double value = std::stod(text);
        CoordinateField formatted;
        format_field(formatted, 123456789.125);  // a long text first
        format_field(formatted, value);
        CoordinateField short_field;
        format_field(short_field, 987654321.5);
        const std::string piece = text + "\" r=\"1\"/>";
        ASSERT_NE(read_short_number(piece.data(), 0, piece.size(), short_field), 0U);
        ASSERT_EQ(short_field.view(), formatted.view());
        const std::uint64_t key = field_key(formatted);
        EXPECT_EQ(field_key(short_field), key);
        EXPECT_DOUBLE_EQ(key_value(key), value);
        EXPECT_LT(previous, key);
        previous = key;
    }
}

// The box of random centres, taken in as fields (some of them longer than a
// word) in batches that are merged, is the box of their values.
TEST(CentreExtent, FieldsAndMergedBatchesGiveTheValuesBox) {
    std::mt19937_64 generator(7);
    for (int round = 0; round < 200; ++round) {
        const double scale = round % 3 == 0 ? 100000.0 : 1000.0;
        std::uniform_real_distribution<double> coordinate(0.0, scale);
        CentreExtent whole;
        CentreExtent batch;
        CentreBox expected;
        expected.least_x = expected.least_y = 1e300;
        expected.most_x = expected.most_y = -1e300;
        const int count = 1 + round % 50;
        for (int circle = 0; circle < count; ++circle) {
            // Values as their fields show them: three decimals.
            const CoordinateField cx = field_of(coordinate(generator));
            const CoordinateField cy = field_of(coordinate(generator));
            const double x = std::stod(std::string(cx.view()));
            const double y = std::stod(std::string(cy.view()));
            expected.least_x = std::min(expected.least_x, x);
            expected.most_x = std::max(expected.most_x, x);
            expected.least_y = std::min(expected.least_y, y);
            expected.most_y = std::max(expected.most_y, y);
            batch.include(cx, cy);
            if (circle % 7 == 6) {
                whole.merge(batch);
                batch = CentreExtent{};
            }
        }
        whole.merge(batch);
        const CentreBox box = whole.box();
        ASSERT_FALSE(box.empty);
        EXPECT_DOUBLE_EQ(box.least_x, expected.least_x);
        EXPECT_DOUBLE_EQ(box.most_x, expected.most_x);
        EXPECT_DOUBLE_EQ(box.least_y, expected.least_y);
        EXPECT_DOUBLE_EQ(box.most_y, expected.most_y);
    }
}

TEST(CentreExtent, ValuesOfAnySignAndNoCentre) {
    EXPECT_TRUE(CentreExtent{}.box().empty);
    CentreExtent extent;
    extent.include_values(-5.0, 3.0);
    extent.include_values(2.0, -7.5);
    CentreExtent other;
    other.include(field_of(12.5), field_of(0.25));
    extent.merge(other);
    const CentreBox box = extent.box();
    EXPECT_FALSE(box.empty);
    EXPECT_EQ(box.least_x, -5.0);
    EXPECT_EQ(box.most_x, 12.5);
    EXPECT_EQ(box.least_y, -7.5);
    EXPECT_EQ(box.most_y, 3.0);
}

}  // namespace
