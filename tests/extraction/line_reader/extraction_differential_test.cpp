#include "support/in_memory_conversion.h"
#include "support/random_drawing.h"
#include "support/reference_extraction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// The program's own conversion, convert_drawing with its block reader, text
// filter, piece splitter, scanner and line writers, against the plain
// byte-at-a-time reading: every drawing must give the same console text and
// the same position file, however it is cut into blocks, on one thread or
// in batches on helper threads, to a console that nobody watches or to one
// that is watched as a terminal is.

namespace {

struct NamedChunking {
    std::string name;
    Chunking chunking;
    LineThreads threads;  // on one thread unless it names helpers
    ConsoleWatch watch = ConsoleWatch::UNWATCHED;
};

// The drawing whole, byte by byte, in blocks around the piece length, in
// large blocks and in random blocks; on one thread, and with one to eight
// helper threads whose batches end anywhere (batches of one byte end after
// each read, those of 199 and 200 bytes near the piece limit). A watched
// console takes the same bytes: some cuts are repeated with one, with reads
// shorter than the reader's blocks and than the batches.
std::vector<NamedChunking> chunkings_for(std::size_t drawing_size, std::uint64_t seed) {
    return {
        {"whole", {std::max<std::size_t>(drawing_size, 1)}, {}},
        {"1 byte", {1}, {}},
        {"7 bytes", {7}, {}},
        {"199 bytes", {199}, {}},
        {"200 bytes", {200}, {}},
        {"4096 bytes", {4096}, {}},
        {"random up to 3 bytes", random_chunking(drawing_size, seed, 3), {}},
        {"random up to 300 bytes", random_chunking(drawing_size, seed + 1, 300), {}},
        {"whole, 3 helpers", {std::max<std::size_t>(drawing_size, 1)}, {3, LINE_BATCH_SIZE}},
        {"7 bytes, 2 helpers, batches of 1", {7}, {2, 1}},
        {"random up to 300 bytes, 3 helpers, batches of 199",
         random_chunking(drawing_size, seed + 2, 300),
         {3, 199}},
        {"random up to 3 bytes, 1 helper, batches of 200",
         random_chunking(drawing_size, seed + 3, 3),
         {1, 200}},
        {"4096 bytes, 2 helpers, batches of 1000", {4096}, {2, 1000}},
        {"random up to 300 bytes, 4 helpers, batches of 1",
         random_chunking(drawing_size, seed + 4, 300),
         {4, 1}},
        {"whole, 8 helpers, batches of 64", {std::max<std::size_t>(drawing_size, 1)}, {8, 64}},
        {"1 byte, watched", {1}, {}, ConsoleWatch::WATCHED},
        {"random up to 300 bytes, watched",
         random_chunking(drawing_size, seed + 1, 300),
         {},
         ConsoleWatch::WATCHED},
        {"200 bytes, 2 helpers, batches of 1000, watched", {200}, {2, 1000}, ConsoleWatch::WATCHED},
        {"random up to 300 bytes, 3 helpers, batches of 199, watched",
         random_chunking(drawing_size, seed + 2, 300),
         {3, 199},
         ConsoleWatch::WATCHED},
        {"4096 bytes, 2 helpers, watched", {4096}, {2, LINE_BATCH_SIZE}, ConsoleWatch::WATCHED},
    };
}

// Compares the two readings of the drawing under every chunking, with the
// node lines scaled by 10^scale_exponent (--scale) and the progress lines
// shown or not (--quiet); true when they all agree.
bool readings_agree(const std::string& drawing, std::uint64_t seed, unsigned scale_exponent = 0,
                    bool progress_lines = true) {
    const ConversionOutput expected = expected_conversion(
        reference_extraction(drawing, scale_exponent), "drawing.svg", progress_lines);
    const CircleWriting writing{scale_exponent, progress_lines};
    bool agree = true;
    for (const NamedChunking& cut : chunkings_for(drawing.size(), seed)) {
        const std::string difference = describe_difference(
            expected, convert_in_memory(drawing, cut.chunking, "drawing.svg", DrawingReader::LINES,
                                        cut.threads, cut.watch, writing));
        EXPECT_EQ(difference, "") << "cut: " << cut.name << ", scale 10^" << scale_exponent;
        agree = agree && difference.empty();
    }
    return agree;
}

// A scale for the seed's drawing: each of 10 to 1000000 in turn.
unsigned scale_for(std::uint64_t seed) {
    return static_cast<unsigned>(1 + seed % MOST_SCALE_EXPONENT);
}

// The events in short: "cx,cy,r;" for an accepted circle, "?;" for an
// unknown position.
std::string outline(const ExtractionResult& result) {
    std::string text;
    for (const ExtractionEvent& event : result.events) {
        if (event.accepted) {
            char values[100];
            std::snprintf(values, sizeof values, "%g,%g,%g;", event.cx, event.cy, event.r);
            text += values;
        } else {
            text += "?;";
        }
    }
    return text;
}

struct KnownCase {
    std::string name;
    std::string drawing;
    std::string outline;
};

std::string utf16_little_end_first(const std::string& text) {
    std::string encoded = "\xff\xfe";
    for (const char character : text) {
        encoded += character;
        encoded += '\0';
    }
    return encoded;
}

const std::string CIRCLE = "<circle cx=\"1\" cy=\"2\" r=\"3\"/>";

std::vector<KnownCase> known_cases() {
    return {
        {"empty drawing", "", ""},
        {"empty lines", "\n\n\n", ""},
        {"one circle", "<circle cx=\"10\" cy=\"20\" r=\"5\" />\n", "10,20,5;"},
        {"any attribute order", "<circle r=\"5\" cy=\"20\" cx=\"10\"/>\n", "10,20,5;"},
        {"two circles on one line", CIRCLE + "<circle cx=\"4\" cy=\"5\" r=\"6\"/>\n", "1,2,3;"},
        {"end of one element and another whole", "cy=\"8\"/> " + CIRCLE + "\n", "1,8,3;"},
        {"element over several lines", "<circle\n cx=\"1\"\n cy=\"2\" r=\"3\"/>\n", "?;"},
        {"the word without a circle",
         "</circle>\n<!-- semicircle -->\n<g id=\"circle12\">\n<Circle cx=\"1\" cy=\"2\" "
         "r=\"3\"/>\n",
         "?;?;?;"},
        {"ellipse of class circle",
         "<ellipse class=\"circle\" cx=\"1\" cy=\"2\" rx=\"3\" ry=\"4\"/>\n", "?;"},
        {"signs and exponents", "<circle cx=\"-12.5\" cy=\"1e3\" r=\"2.5E-1\"/>\n", "0,1,2.5;"},
        {"units and separators", "<circle cx=\"12.5px\" cy=\"50%\" r=\"5,5\"/>\n", "12.5,50,5;"},
        {"points", "<circle cx=\"1.2.3\" cy=\".5\" r=\"5.\"/>\n", "1.2,0.5,5;"},
        {"zeros, empty and point alone", "<circle cx=\"007\" cy=\"\" r=\".\"/>\n", "7,0,0;"},
        {"plus and blank", "<circle cx=\"+5\" cy=\" 5\" r=\"1\x80\"/>\n", "0,0,1;"},
        {"value running to the end of its piece", "<circle cy=\"2\" r=\"3\" cx=\"12\n", "?;"},
        {"line of 500 characters", std::string(199, ' ') + CIRCLE + std::string(272, ' ') + "\n",
         "1,2,3;"},
        {"value cut by the piece limit",
         std::string(170, ' ') + "<circle cy=\"2\" r=\"3\" cx=\"123456789\"/>\n", "?;"},
        {"line of exactly 199 characters", CIRCLE + std::string(199 - CIRCLE.size(), ' ') + "\n",
         "1,2,3;"},
        {"empty r value at the bound", "<circle cx=\"1\" cy=\"2\" r=\"\"\n", "?;"},
        {"empty r value one before the bound", "<circle cx=\"1\" cy=\"2\" r=\"\"/\n", "1,2,0;"},
        {"empty cx value at the end", "<circle cy=\"2\" r=\"3\" cx=\"\"\n", "0,2,3;"},
        {"r pattern at the end of filter",
         "<circle filter=\"url(#f)\" cx=\"1\" cy=\"2\" r=\"3\"/>\n", "1,2,0;"},
        {"color and no r", "<circle color=\"red\" cx=\"1\" cy=\"2\"/>\n", "1,2,0;"},
        {"single quotes and blanks",
         "<circle cx='1' cy=\"2\" r=\"3\"/>\n<circle cx = \"1\" cy=\"2\" r=\"3\"/>\n", "?;?;"},
        {"carriage return inside a pattern", "<circle c\rx=\"1\" cy=\"2\" r=\"3\"/>\r\n", "1,2,3;"},
        {"carriage returns alone end no line",
         CIRCLE + "\r" + CIRCLE + "\r" + std::string(150, ' ') + "\r", "1,2,3;"},
        {"end-of-text mark",
         CIRCLE +
             "\n<circle cx=\"4\" cy=\"5\"\x1a r=\"6\"/>\n<circle cx=\"7\" cy=\"8\" r=\"9\"/>\n",
         "1,2,3;?;"},
        {"NUL inside a piece", std::string("<circle cx=\"1\"\0 cy=\"2\" r=\"3\"/>\n", 31), "?;"},
        {"NUL at the start of a piece", std::string("\0", 1) + CIRCLE + "\n", ""},
        {"UTF-16 drawing", utf16_little_end_first(CIRCLE + "\n" + CIRCLE + "\n"), ""},
        {"no final line feed", "<svg>\n" + CIRCLE, "1,2,3;"},
        // Blocks that the text filter empties whole must not end the input.
        {"64 KiB and more of carriage returns first", std::string(70'000, '\r') + CIRCLE + "\n",
         "1,2,3;"},
        {"carriage returns between and after circles",
         CIRCLE + "\n" + std::string(140'000, '\r') + CIRCLE + "\n" + std::string(66'000, '\r'),
         "1,2,3;1,2,3;"},
        {"carriage returns inside a circle line over block edges",
         "<circle cx=\"1\"" + std::string(131'072, '\r') + " cy=\"2\" r=\"3\"/>\n", "1,2,3;"},
    };
}

// The plain reading gives what the reading rules say on these drawings, and
// the block-wise reading agrees with it, also with its node lines scaled
// and, for every other drawing, no progress lines.
TEST(ExtractionDifferential, KnownDrawings) {
    std::uint64_t index = 0;
    for (const KnownCase& row : known_cases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(outline(reference_extraction(row.drawing)), row.outline);
        readings_agree(row.drawing, 1);
        readings_agree(row.drawing, 1, scale_for(index), index % 2 == 0);
        ++index;
    }
}

TEST(ExtractionDifferential, ReferenceWritesNodeAndProgressLinesAsPrintfDoes) {
    const ExtractionResult result = reference_extraction(
        "<circle cx=\"10\" cy=\"20\" r=\"5\"/>\n<circle cx=\"123.4567\" cy=\"0\" r=\"1\"/>\n"
        "<circle cx=\"0.0625\" cy=\"1234.5\" r=\"2\"/>\n");
    EXPECT_EQ(result.node_lines,
              "1  10.000 -20.000\r\n2 123.457  -0.000\r\n3   0.062 -1234.500\r\n");
    ASSERT_EQ(result.events.size(), 3U);
    EXPECT_EQ(result.events[2].progress_line,
              " pos.:   0.062 1234.500 / rad.:   2.000             \r");
}

// Scaled node lines: the point of each cx and cy text moved, zeros appended
// where the decimals run out, the value then rounded once to three
// decimals; the progress line keeps the drawing's values. The plain reading
// and the program's write the same.
TEST(ExtractionDifferential, ScaledNodeLinesMoveThePointOfTheText) {
    struct ScaledCase {
        std::string cx;
        std::string cy;
        unsigned exponent;
        std::string node_line;
    };
    const std::vector<ScaledCase> cases = {
        {"12.5", "0.05", 3, "1 12500.000 -50.000\r\n"},
        {"1.23456", "007.5", 1, "1  12.346 -75.000\r\n"},
        {"12.5.3", ".", 1, "1 125.000  -0.000\r\n"},
        {"", "12.", 2, "1   0.000 -1200.000\r\n"},
        {".5", "0.0625", 1, "1   5.000  -0.625\r\n"},
        {"0.0005", "0.00049", 0, "1   0.001  -0.000\r\n"},
        {"0.0005", "0.00049", 1, "1   0.005  -0.005\r\n"},
        {"2319.1", "9999.999", 6, "1 2319100000.000 -9999999000.000\r\n"},
        {"123456789012345678", "0.1234567890123456789", 6,
         "1 123456789012345685803008.000 -123456.789\r\n"},
    };
    for (const ScaledCase& row : cases) {
        const std::string drawing =
            "<circle cx=\"" + row.cx + "\" cy=\"" + row.cy + "\" r=\"1\"/>\n";
        SCOPED_TRACE(drawing + " at 10^" + std::to_string(row.exponent));
        const ExtractionResult reading = reference_extraction(drawing, row.exponent);
        EXPECT_EQ(reading.node_lines, row.node_line);
        EXPECT_EQ(reading.events.at(0).progress_line,
                  reference_extraction(drawing).events.at(0).progress_line);
        readings_agree(drawing, 1, row.exponent);
    }
}

// Seeded random drawings, each read whole, byte by byte and in blocks of
// many sizes, with its node lines as they are and scaled, the scaled runs
// of every other drawing with no progress lines.
TEST(ExtractionDifferential, RandomDrawings) {
    constexpr std::uint64_t DRAWINGS = 2000;
    std::size_t accepted = 0;
    std::size_t unknown = 0;
    LineHintCounts hints;
    int failures = 0;
    for (std::uint64_t seed = 0; seed < DRAWINGS && failures < 5; ++seed) {
        SCOPED_TRACE("random_drawing(" + std::to_string(seed) + ")");
        const std::string drawing = random_drawing(seed);
        if (!readings_agree(drawing, seed) ||
            !readings_agree(drawing, seed, scale_for(seed), seed % 2 == 0)) {
            ++failures;
        }
        const ExtractionResult reading = reference_extraction(drawing);
        for (const ExtractionEvent& event : reading.events) {
            ++(event.accepted ? accepted : unknown);
        }
        hints.add_piece_counts(reading.hints);
        hints.grouped += reading.hints.grouped;
    }
    // The drawings must keep both kinds of circle piece coming, and every
    // count of the hint.
    EXPECT_GT(accepted, DRAWINGS * 3);
    EXPECT_GT(unknown, DRAWINGS);
    EXPECT_GT(hints.transformed, DRAWINGS / 8);
    EXPECT_GT(hints.grouped, DRAWINGS / 8);
    EXPECT_GT(hints.with_units, DRAWINGS / 8);
    EXPECT_GT(hints.several, DRAWINGS / 8);
    EXPECT_GT(hints.unknown_elements, DRAWINGS / 8);
}

}  // namespace
