#include "extraction/circle_scanner.h"
#include "extraction/circle_piece.h"
#include "support/reference_numbers.h"

#include <gtest/gtest.h>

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

}  // namespace
