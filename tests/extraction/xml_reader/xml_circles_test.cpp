// convert_drawing with the XML reader: the same console texts and position
// file as the default reader, from every layout, and how a refused drawing
// ends the run.

#include "extraction/conversion.h"
#include "support/in_memory_conversion.h"
#include "support/memory_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#ifndef DRAVIK_SLOW_TESTS
// A build that does not set the macro gets 0, so the constant below still compiles and the slow
// test skips itself.
#define DRAVIK_SLOW_TESTS 0
#endif

namespace {

constexpr bool SLOW_TESTS = DRAVIK_SLOW_TESTS != 0;

// The header for exactly three nodes: the count 3 is part of the text, padded with six blanks, so
// a drawing with another number of circles cannot be compared with it.
const std::string HEADER =
    "NAME: output\r\nCOMMENT: TSP art\r\nTYPE: TSP\r\nDIMENSION: 3      \r\n"
    "EDGE_WEIGHT_TYPE: EUC_2D\r\nNODE_COORD_SECTION\r\n";

// The name drawing.svg given here comes back in the console's first line and at the start of the
// notes, so the texts expected below must carry the same name.
ConversionOutput convert_xml(const std::string& drawing, const Chunking& chunking = {65536}) {
    return convert_in_memory(drawing, chunking, "drawing.svg", DrawingReader::XML);
}

// The group's translate gives 10 + 12.5 = 22.5 and 20 - 30 = -10, and 1in is 96 user units. The
// console shows y as drawn; the position file shows it negated, so -10 becomes 10 and 0 becomes
// -0.000. The file's lines end in CR LF, with no line end after EOF.
TEST(XmlConversion, WritesTheNodesOfEveryLayoutAtTheirDrawnPlaces) {
    const std::string drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
        "<g transform=\"translate(12.5,-30)\">\n"
        "  <circle\n     cx=\"10\"\n     cy='20'\n     r=\"5\" />\n"
        "</g><circle r=\"1\" cy=\"-7.25\" cx=\"-1e1\"/><circle cx=\"1in\" cy=\"0\" r=\"2\"/>\n"
        "</svg>\n";
    const ConversionOutput output = convert_xml(drawing);
    EXPECT_EQ(output.result.status, ConversionStatus::CONVERTED);
    EXPECT_EQ(output.console,
              " file: drawing.svg\n"
              " pos.:  22.500 -10.000 / rad.:   5.000             \r"
              " pos.: -10.000  -7.250 / rad.:   1.000             \r"
              " pos.:  96.000   0.000 / rad.:   2.000             \r"
              " number of positions: 3                  \n");
    EXPECT_EQ(output.positions, HEADER +
                                    "1  22.500  10.000\r\n"
                                    "2 -10.000   7.250\r\n"
                                    "3  96.000  -0.000\r\n"
                                    "EOF");
    EXPECT_TRUE(output.committed);
    EXPECT_TRUE(output.notes.empty());
}

TEST(XmlConversion, ANegativeZeroIsWrittenAsPrintfWritesItsNegation) {
    const ConversionOutput output =
        convert_xml("<svg><circle cx=\"-0\" cy=\"-0\"/><circle cy=\"-0.0004\"/></svg>");
    EXPECT_NE(output.positions.find("1  -0.000   0.000\r\n2   0.000   0.000\r\n"),
              std::string::npos)
        << output.positions;
}

// This root has no width, so 50% has nothing to be a share of. The unplaced circle is counted
// apart from the positions, and the run still ends as converted.
TEST(XmlConversion, CirclesThatCannotBePlacedAreUnknownPositionsWithNotes) {
    const ConversionOutput output =
        convert_xml("<svg>\n<circle cx=\"50%\"/>\n<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n</svg>");
    EXPECT_EQ(output.result.status, ConversionStatus::CONVERTED);
    EXPECT_EQ(output.result.position_count, 1);
    EXPECT_EQ(output.result.unknown_count, 1);
    EXPECT_NE(output.console.find(" unknown position...\n pos.:   1.000"), std::string::npos);
    EXPECT_EQ(output.notes, std::vector<std::string>{
                                "drawing.svg:2:1: cx=\"50%\" is not a number dravik can place"});
}

// `count` circles that cannot be placed, one a line from line 2, each
// with a value of its own; and their notes.
struct UnplacedCircles {
    std::string drawing;
    std::vector<std::string> notes;
};

UnplacedCircles unplaced_circles(int count, std::string_view end) {
    UnplacedCircles circles{"<svg>\n", {}};
    for (int index = 0; index < count; ++index) {
        const std::string value = "x" + std::to_string(index);
        circles.drawing += "<circle cx=\"" + value + "\"/>\n";
        circles.notes.push_back("drawing.svg:" + std::to_string(index + 2) + ":1: cx=\"" + value +
                                "\" is not a number dravik can place");
    }
    circles.drawing += end;
    return circles;
}

TEST(XmlConversion, NotesOfAKindStopAtTenAndALineCountsTheRest) {
    // At the limit of ten there is no closing line, at 11 it speaks of one note in the singular,
    // and at 25 of 15 in the plural. The circles' values differ, so notes are grouped by their
    // kind and not by equal text; the closing line quotes the first of them, x0.
    for (const int count : {10, 11, 25}) {
        SCOPED_TRACE(count);
        const UnplacedCircles circles = unplaced_circles(count, "</svg>");
        const ConversionOutput output = convert_xml(circles.drawing);
        EXPECT_EQ(output.result.unknown_count, count);
        std::vector<std::string> expected(circles.notes.begin(),
                                          circles.notes.begin() + std::min(count, 10));
        if (count == 11) {
            expected.emplace_back(
                "drawing.svg: 1 more note of this kind was not shown: cx=\"x0\" is not a number "
                "dravik can place");
        } else if (count == 25) {
            expected.emplace_back(
                "drawing.svg: 15 more notes of this kind were not shown: cx=\"x0\" is not a number "
                "dravik can place");
        }
        EXPECT_EQ(output.notes, expected);
    }

    // Another kind keeps its own ten, in the order they came, and a refusal
    // comes last.
    const UnplacedCircles circles = unplaced_circles(
        12, "<g transform=\"turn(1)\"><circle/></g>\n<g transform=\"turn(2)\"/>\n</g>");
    const ConversionOutput output = convert_xml(circles.drawing);
    EXPECT_EQ(output.result.status, ConversionStatus::REFUSED);
    ASSERT_EQ(output.notes.size(), 14U);
    EXPECT_EQ(std::vector<std::string>(output.notes.begin(), output.notes.begin() + 10),
              std::vector<std::string>(circles.notes.begin(), circles.notes.begin() + 10));
    EXPECT_TRUE(output.notes[10].starts_with("drawing.svg:14:1: transform=\"turn(1)\" "));
    EXPECT_TRUE(output.notes[11].starts_with("drawing.svg:15:1: transform=\"turn(2)\" "));
    EXPECT_EQ(output.notes[12],
              "drawing.svg: 2 more notes of this kind were not shown: cx=\"x0\" is not a number "
              "dravik can place");
    EXPECT_EQ(output.notes[13], "drawing.svg:16:3: mismatched tag");
}

// A million uses of an element further on: whatever notes they give, at
// most ten of a kind and a line for the rest reach standard error.
TEST(XmlConversion, AMillionForwardUsesGiveAFewNotes) {
    if (!SLOW_TESTS) {
        GTEST_SKIP() << "slow: configure with -DDRAVIK_SLOW_TESTS=ON";
    }
    std::string drawing = "<svg>\n";
    for (int use = 0; use < 1000000; ++use) {
        drawing += "<use href=\"#c\"/>\n";
    }
    drawing += "<circle id=\"c\" cx=\"1\" cy=\"2\" r=\"1\"/>\n</svg>";
    const ConversionOutput output = convert_xml(drawing);
    EXPECT_EQ(output.result.status, ConversionStatus::CONVERTED);
    EXPECT_LE(output.notes.size(), 11U);
}

// 1e308in overflows at 96 units an inch, and 1e300 under scale(1e300) would be 1e600. 1e308pt
// counts as unknown too, though four thirds of it would still fit a double.
TEST(XmlConversion, NoPositionFileHoldsAnEndlessNumber) {
    const ConversionOutput output = convert_xml(
        "<svg>\n<circle cx=\"1e308in\"/>\n<circle cy=\"1e308pt\" r=\"2\"/>\n"
        "<g transform=\"scale(1e300)\"><circle cx=\"1e300\"/></g>\n<circle cx=\"1\" cy=\"2\" "
        "r=\"3\"/>\n"
        "</svg>");
    EXPECT_EQ(output.result.status, ConversionStatus::CONVERTED);
    EXPECT_EQ(output.result.position_count, 1);
    EXPECT_EQ(output.result.unknown_count, 3);
    EXPECT_EQ(output.positions.find("inf"), std::string::npos) << output.positions;
    EXPECT_EQ(output.positions.find("nan"), std::string::npos) << output.positions;
    EXPECT_EQ(output.console.find("inf"), std::string::npos) << output.console;
    EXPECT_EQ(output.notes.size(), 3U);
}

struct RefusedCase {
    std::string name;
    std::string drawing;
    std::string note;
};

// Columns count from 1: 4:5 is the name in the end tag after two blanks, and 1:22 the place just
// past the 21 bytes of the drawing. The long token is 40 MiB of digits against a cap of 33 MiB,
// and its note gives no line. Circles that come before the fault do not save the position file.
TEST(XmlConversion, ARefusedDrawingDropsThePositionFileWithANote) {
    const std::vector<RefusedCase> cases{
        {"mismatched tags", "<svg>\n<circle cx=\"1\"/>\n  <g>\n  </svg>",
         "drawing.svg:4:5: mismatched tag"},
        {"truncated", "<svg><circle cx=\"1\"/>", "drawing.svg:1:22: no element found"},
        {"an external entity",
         "<!DOCTYPE svg [<!ENTITY e SYSTEM \"/etc/passwd\">]>\n<svg>&e;</svg>",
         "drawing.svg:2:6: the drawing refers to the external entity \"/etc/passwd\", which "
         "dravik does not load"},
        {"a token beyond the cap",
         "<svg><path d=\"" + std::string(std::size_t{40} << 20, '1') + "\"/></svg>",
         "drawing.svg: the drawing needs more than 33 MiB to parse: a value or another single "
         "token is too long"},
    };
    for (const RefusedCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ConversionOutput output = convert_xml(row.drawing);
        EXPECT_EQ(output.result.status, ConversionStatus::REFUSED);
        EXPECT_FALSE(output.committed);
        EXPECT_EQ(output.notes, std::vector<std::string>{row.note});
        EXPECT_EQ(output.console.find(" number of positions"), std::string::npos);
    }
}

// A circle takes 30 bytes, so the drawing is about 600000 bytes long and the read error at 100000
// comes after some 3300 circles. In the second half a node takes at least 19 bytes in the position
// file, 380000 for the 20000 of them, so the limit of 300000 is reached before the end.
TEST(XmlConversion, FailuresOfTheSourceAndOfThePositionFileEndTheRun) {
    std::string drawing = "<svg>";
    for (int index = 0; index < 20000; ++index) {
        drawing += "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n";
    }
    drawing += "</svg>";

    MemorySource failing_source(drawing, {4096});
    failing_source.read_error_at = 100000;
    failing_source.read_error = EIO;
    MemoryConsole console;
    MemoryNotes notes;
    MemoryTarget target;
    ConversionResult result = convert_drawing({"drawing.svg", failing_source, DrawingReader::XML},
                                              console, notes, target);
    console.flush();
    EXPECT_EQ(result.status, ConversionStatus::READ_FAILED);
    EXPECT_EQ(result.error, EIO);
    EXPECT_TRUE(target.abandoned);
    EXPECT_NE(console.text.find(" file drawing.svg could not be read ("), std::string::npos);

    MemorySource source(drawing, {});
    MemoryTarget full_disk;
    full_disk.size_limit = 300000;
    result =
        convert_drawing({"drawing.svg", source, DrawingReader::XML}, console, notes, full_disk);
    EXPECT_EQ(result.status, ConversionStatus::WRITE_FAILED);
    EXPECT_EQ(result.error, ENOSPC);
    EXPECT_TRUE(full_disk.abandoned);
    EXPECT_FALSE(full_disk.committed);
}

}  // namespace
