#pragma once

#include "extraction/line_reader/circle_scanner.h"

#include <string_view>

enum class PieceKind {
    IGNORED,  // no word "circle" in it
    CIRCLE,   // a circle piece with all three values
    UNKNOWN,  // a circle piece that lacks a value
};

// Looks at one piece as read (at most 199 bytes, its line feed included):
// its text ends at its first NUL and loses a final line feed; a text that
// holds "circle" is scanned for its values.
// A piece known to hold no NUL byte (may_hold_nul false) is not searched for
// one.
PieceKind examine_piece(std::string_view piece, CircleAttributes& attributes,
                        bool may_hold_nul = true);
