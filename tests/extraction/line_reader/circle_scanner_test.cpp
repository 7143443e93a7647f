#include "extraction/line_reader/circle_scanner.h"
#include "extraction/line_reader/circle_piece.h"
#include "support/reference_numbers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A value that was not found.
constexpr double NONE = -1.0;

// The field a value gives, as "%7.3f" writes it; empty for no value.
std::string expected_field(double value) {
    return value == NONE ? "" : reference_field(value);
}

// A piece as read (line feed included where it has one), its kind and values.
struct PieceCase {
    std::string piece;
    PieceKind kind;
    double cx;
    double cy;
    double r;
};

TEST(ExaminePiece, MatchingRules) {
    const std::vector<PieceCase> cases = {
        {"<circle cx=\"10\" cy=\"20\" r=\"5\" />\n", PieceKind::CIRCLE, 10, 20, 5},
        {"<circle r=\"5\" cy=\"20\" cx=\"10\"/>\n", PieceKind::CIRCLE, 10, 20, 5},
        // The first value of each kind in the piece decides, whatever element it is in.
        {"<circle cx=\"1\" cy=\"2\" r=\"3\"/><circle cx=\"4\" cy=\"5\" r=\"6\"/>\n",
         PieceKind::CIRCLE, 1, 2, 3},
        {"cy=\"8\"/> <circle cx=\"1\" cy=\"2\" r=\"3\"/>\n", PieceKind::CIRCLE, 1, 8, 3},
        // Patterns may end a longer name.
        {"<circle filter=\"url(#f)\" cx=\"1\" cy=\"2\" r=\"3\"/>\n", PieceKind::CIRCLE, 1, 2, 0},
        {"<circle color=\"red\" cx=\"1\" cy=\"2\"/>\n", PieceKind::CIRCLE, 1, 2, 0},
        {"<circle dcx=\"4\" cy=\"2\" r=\"3\"/>\n", PieceKind::CIRCLE, 4, 2, 3},
        // Byte-exact patterns only.
        {"<circle cx='1' cy=\"2\" r=\"3\"/>\n", PieceKind::UNKNOWN, NONE, 2, 3},
        {"<circle cx = \"1\" cy=\"2\" r=\"3\"/>\n", PieceKind::UNKNOWN, NONE, 2, 3},
        {"<circle CX=\"1\" cy=\"2\" r=\"3\"/>\n", PieceKind::UNKNOWN, NONE, 2, 3},
        {"<ellipse class=\"circle\" cx=\"1\" cy=\"2\" rx=\"3\" ry=\"4\"/>\n", PieceKind::UNKNOWN, 1,
         2, NONE},
        // Signs and units as they come.
        {"<circle cx=\"-12.5\" cy=\"2px\" r=\"1e3\"/>\n", PieceKind::CIRCLE, 0, 2, 1},
        // Pieces that hold the word but no circle.
        {"</circle>\n", PieceKind::UNKNOWN, NONE, NONE, NONE},
        {"<!-- semicircle -->\n", PieceKind::UNKNOWN, NONE, NONE, NONE},
        {"<g id=\"circle12\">\n", PieceKind::UNKNOWN, NONE, NONE, NONE},
        {"<Circle cx=\"1\" cy=\"2\" r=\"3\"/>\n", PieceKind::IGNORED, NONE, NONE, NONE},
        {"<path d=\"M 0 0\"/>\n", PieceKind::IGNORED, NONE, NONE, NONE},
        {"\n", PieceKind::IGNORED, NONE, NONE, NONE},
        {"", PieceKind::IGNORED, NONE, NONE, NONE},
        // A value that runs to the end of the piece is not found.
        {"<circle cy=\"2\" r=\"3\" cx=\"12\n", PieceKind::UNKNOWN, NONE, 2, 3},
        // The bound of the scan: a pattern must start before the last four bytes.
        {"<circle cx=\"1\" cy=\"2\" r=\"\"", PieceKind::UNKNOWN, 1, 2, NONE},
        {"<circle cx=\"1\" cy=\"2\" r=\"\"/", PieceKind::CIRCLE, 1, 2, 0},
        {"<circle r=\"1\" cy=\"2\" cx=\"\"", PieceKind::CIRCLE, 0, 2, 1},
        {"circle", PieceKind::UNKNOWN, NONE, NONE, NONE},
        // The text of a piece ends at its first NUL.
        {std::string("<circle cx=\"1\" cy=\"2\"\0 r=\"3\"/>\n", 31), PieceKind::UNKNOWN, 1, 2,
         NONE},
        {std::string("\0<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n", 31), PieceKind::IGNORED, NONE, NONE,
         NONE},
        {std::string("<cir\0cle cx=\"1\" cy=\"2\" r=\"3\"/>\n", 31), PieceKind::IGNORED, NONE, NONE,
         NONE},
    };
    for (const PieceCase& row : cases) {
        SCOPED_TRACE("piece: " + row.piece);
        CircleAttributes attributes;
        EXPECT_EQ(examine_piece(row.piece, attributes), row.kind);
        if (row.kind != PieceKind::IGNORED) {
            EXPECT_EQ(attributes.cx.view(), expected_field(row.cx));
            EXPECT_EQ(attributes.cy.view(), expected_field(row.cy));
            EXPECT_EQ(attributes.r.view(), expected_field(row.r));
        }
    }
}

// A line feed is dropped before the scan, so a value before it is not cut off
// by the end of the piece; without the line feed the same value is.
TEST(ExaminePiece, LineFeedIsNotPartOfTheText) {
    CircleAttributes with_line_feed;
    EXPECT_EQ(examine_piece("<circle cx=\"1\" cy=\"2\" r=\"3\"\n", with_line_feed),
              PieceKind::CIRCLE);
    CircleAttributes without;
    EXPECT_EQ(examine_piece("<circle cx=\"1\" cy=\"2\" r=\"3", without), PieceKind::UNKNOWN);
}

// The scan for the common shape of a line against the full scan: where it
// takes a piece, it finds what the full scan finds; where it does not, it
// leaves no value behind. Pieces as examine_piece scans them: no line feed.
struct ShapeCase {
    std::string piece;
    bool common;  // taken by the scan for the common shape
};

void expect_common_scan_as_full_scan(const std::string& piece, bool common) {
    CircleAttributes full;
    scan_circle_line(piece, full);
    CircleAttributes shape;
    EXPECT_EQ(scan_common_circle_line(piece, shape), common);
    if (common) {
        EXPECT_EQ(shape.cx.view(), full.cx.view());
        EXPECT_EQ(shape.cy.view(), full.cy.view());
        EXPECT_EQ(shape.r.view(), full.r.view());
        EXPECT_TRUE(is_complete(full));
    } else {
        EXPECT_FALSE(shape.cx.found() || shape.cy.found() || shape.r.found());
    }
}

TEST(ScanCommonCircleLine, SameAsTheFullScan) {
    const std::vector<ShapeCase> cases = {
        {"<circle cx=\"882.94\" cy=\"300.73\" r=\"1.64\" />", true},
        {"  <circle cx=\"2319.1\" cy=\"3203.7\" r=\"0.7\" />", true},
        {"    <circle cx=\"3276.953\" cy=\"3891.303\" r=\"1.396\" />", true},
        {"\t<circle cx=\"805\" cy=\"1230\" r=\"2\"/>", true},
        {"<circle cx=\"1\" cy=\"2\" r=\"3\"", true},
        {"<circle cx=\"1\" cy=\"2\" r=\"3\" cx=\"9\"/>", true},
        {std::string(16, ' ') + "<circle cx=\"1\" cy=\"2\" r=\"3\"/>", true},
        // Too deep an indentation, another order, other attributes between.
        {std::string(17, ' ') + "<circle cx=\"1\" cy=\"2\" r=\"3\"/>", false},
        {"<circle cy=\"2\" cx=\"1\" r=\"3\"/>", false},
        {"<circle cx=\"1\" fill=\"red\" cy=\"2\" r=\"3\"/>", false},
        {"<circle cx=\"1\"  cy=\"2\" r=\"3\"/>", false},
        {"<circle  cx=\"1\" cy=\"2\" r=\"3\"/>", false},
        {"x<circle cx=\"1\" cy=\"2\" r=\"3\"/>", false},
        // Values that are not short, or not found.
        {"<circle cx=\"12345.5\" cy=\"2\" r=\"3\"/>", false},
        {"<circle cx=\"1\" cy=\"2.5e3\" r=\"3\"/>", false},
        {"<circle cx=\"1\" cy=\"2\" r=\"0.0005\"/>", false},
        {"<circle cx=\"1\" cy=\"2\" r=\"07\"/>", false},
        {"<circle cx=\"1\" cy=\"2\" r=\"3", false},
        {"<circle cx=\"1\" cy=\"2\" r=\"\"/>", false},
        {"<circle cx=\"1.2.3\" cy=\"2\" r=\"3\"/>", false},
        {"<circle cx=\"1\" cy=\"2\"", false},
        {"<circle cx=\"1\"", false},
        {"<circle cx=\"", false},
        // A value ended by a byte other than the quote.
        {"<circle cx=\"1px\" cy=\"2\" r=\"3\"/>", false},
        {"<circle cx=\"1\" cy=\"2\" r=\"3px\"/>", true},
    };
    for (const ShapeCase& row : cases) {
        SCOPED_TRACE("piece: " + row.piece);
        expect_common_scan_as_full_scan(row.piece, row.common);
    }
}

// Pieces of the common shape with random short and other values, random
// bytes after them, and random cuts: the two scans agree on every one.
TEST(ScanCommonCircleLine, RandomPiecesAsTheFullScan) {
    std::mt19937_64 generator(97);
    auto below = [&generator](std::size_t count) {
        return static_cast<std::size_t>(generator() % count);
    };
    const std::vector<std::string> values = {"0",      "7",      "0.7",      "12.",   "882.94",
                                             "2319.1", "5120",   "3276.953", "1.2.3", "007",
                                             "12345",  "0.0005", "",         "1e3",   "9999.999"};
    const std::vector<std::string> endings = {" />", "/>", "", "\" />", " r=\"8\"/>"};
    int common = 0;
    for (int round = 0; round < 20'000; ++round) {
        std::string piece(below(4) == 0 ? below(20) : 0, below(2) == 0 ? ' ' : '\t');
        piece += "<circle cx=\"" + values[below(values.size())] + "\" cy=\"" +
                 values[below(values.size())] + "\" r=\"" + values[below(values.size())] + "\"" +
                 endings[below(endings.size())];
        piece.resize(piece.size() - below(4));
        SCOPED_TRACE("piece: " + piece);
        CircleAttributes shape;
        const bool taken = scan_common_circle_line(piece, shape);
        expect_common_scan_as_full_scan(piece, taken);
        common += taken ? 1 : 0;
    }
    EXPECT_GT(common, 1000);
}

}  // namespace
