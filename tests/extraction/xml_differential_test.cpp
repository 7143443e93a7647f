#include "support/common_drawing.h"
#include "support/in_memory_conversion.h"
#include "support/memory_io.h"
#include "support/reference_extraction.h"

#include <gtest/gtest.h>

#include <string>

// On drawings of the form that both readers read the same way, the
// conversion with the XML reader writes byte for byte what the conversion
// with the default reader writes, console and position file, however the
// drawing is cut into reads.

namespace {

// Compares the XML reader's conversion of the drawing, cut as given, with
// the default reader's; true when they agree.
bool xml_conversion_agrees(const std::string& drawing, const Chunking& chunking) {
    const ConversionOutput expected = expected_conversion(reference_extraction(drawing));
    const ConversionOutput lines = convert_in_memory(drawing, {65536});
    const ConversionOutput xml =
        convert_in_memory(drawing, chunking, "drawing.svg", DrawingReader::XML);
    EXPECT_EQ(describe_difference(expected, lines), "") << "the default reader";
    EXPECT_EQ(describe_difference(lines, xml), "") << "the XML reader";
    EXPECT_TRUE(xml.notes.empty());
    return describe_difference(lines, xml).empty();
}

TEST(XmlDifferential, CommonFormDrawingsConvertAsWithTheDefaultReader) {
    constexpr std::uint64_t DRAWINGS = 300;
    std::size_t circles = 0;
    for (std::uint64_t seed = 0; seed < DRAWINGS; ++seed) {
        SCOPED_TRACE("common_form_drawing(seeded_choices(" + std::to_string(seed) + "))");
        const std::string drawing = common_form_drawing(seeded_choices(seed, 40 + seed * 5));
        circles += reference_extraction(drawing).events.size();
        for (const Chunking& chunking : {Chunking{65536}, Chunking{1}, Chunking{7}, Chunking{199},
                                         random_chunking(drawing.size(), seed, 300)}) {
            SCOPED_TRACE("first read of " + std::to_string(chunking.front()) + " bytes");
            ASSERT_TRUE(xml_conversion_agrees(drawing, chunking));
        }
    }
    EXPECT_GT(circles, DRAWINGS * 10);  // the drawings must hold circles
}

// A drawing of many blocks, so that the ends of expat's blocks fall inside
// elements, values and line ends.
TEST(XmlDifferential, ALargeDrawingConvertsAsWithTheDefaultReader) {
    const std::string drawing = common_form_drawing(seeded_choices(7, 200000));
    ASSERT_GT(drawing.size(), std::size_t{5} * 65536);
    for (const Chunking& chunking : {Chunking{65536}, Chunking{4093}}) {
        EXPECT_TRUE(xml_conversion_agrees(drawing, chunking));
    }
}

TEST(XmlDifferential, TheGeneratorMakesTheCommonForm) {
    const std::string drawing = common_form_drawing(seeded_choices(3, 400));
    EXPECT_EQ(drawing.find('\''), std::string::npos);
    EXPECT_EQ(drawing.find("transform"), std::string::npos);
    EXPECT_EQ(drawing.find("=\"-"), std::string::npos);
    std::size_t line_start = 0;
    while (line_start < drawing.size()) {
        const std::size_t line_end = drawing.find('\n', line_start);
        EXPECT_LT(line_end - line_start, 199U);
        line_start = line_end + 1;
    }
}

}  // namespace
