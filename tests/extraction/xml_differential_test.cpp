#include "support/common_drawing.h"
#include "support/in_memory_extraction.h"
#include "support/reference_extraction.h"
#include "support/xml_extraction.h"

#include <gtest/gtest.h>

#include <string>

// On drawings of the form that both readers read the same way, the XML
// reader gives what the default reader gives: the same circles in the same
// order with the same values bit for bit, so the same progress lines and
// node lines, however the drawing is cut into reads.

namespace {

TEST(XmlDifferential, CommonFormDrawingsReadAsTheDefaultReaderReadsThem) {
    constexpr std::uint64_t DRAWINGS = 300;
    std::size_t circles = 0;
    for (std::uint64_t seed = 0; seed < DRAWINGS; ++seed) {
        SCOPED_TRACE("common_form_drawing(seeded_choices(" + std::to_string(seed) + "))");
        const std::string drawing = common_form_drawing(seeded_choices(seed, 40 + seed * 5));
        const ExtractionResult expected = reference_extraction(drawing);
        circles += expected.events.size();
        for (const Chunking& chunking : {Chunking{65536}, Chunking{1}, Chunking{7}, Chunking{199},
                                         random_chunking(drawing.size(), seed, 300)}) {
            SCOPED_TRACE("first read of " + std::to_string(chunking.front()) + " bytes");
            XmlStatus status{};
            const ExtractionResult actual = xml_extraction(drawing, chunking, &status);
            EXPECT_EQ(status, XmlStatus::DONE);
            ASSERT_EQ(describe_difference(expected, actual), "");
        }
    }
    EXPECT_GT(circles, DRAWINGS * 10);  // the drawings must hold circles
}

// A drawing of many blocks, so that the ends of expat's blocks fall inside
// elements, values and line ends.
TEST(XmlDifferential, ALargeDrawingReadsAsTheDefaultReaderReadsIt) {
    const std::string drawing = common_form_drawing(seeded_choices(7, 200000));
    ASSERT_GT(drawing.size(), std::size_t{5} * 65536);
    const ExtractionResult expected = reference_extraction(drawing);
    for (const Chunking& chunking : {Chunking{65536}, Chunking{4093}}) {
        XmlStatus status{};
        const ExtractionResult actual = xml_extraction(drawing, chunking, &status);
        EXPECT_EQ(status, XmlStatus::DONE);
        EXPECT_EQ(describe_difference(expected, actual), "");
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
