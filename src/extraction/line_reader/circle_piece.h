#pragma once

#include "extraction/line_reader/circle_scanner.h"

#include <cstring>
#include <string_view>

enum class PieceKind {
    IGNORED,  // no word "circle" in it
    CIRCLE,   // a circle piece with all three values
    UNKNOWN,  // a circle piece that lacks a value
};

// The text of one piece as read (at most 199 bytes, its line feed
// included): it ends at the piece's first NUL and loses a final line feed.
// A piece known to hold no NUL byte (may_hold_nul false) is not searched
// for one.
inline std::string_view piece_text(std::string_view piece, bool may_hold_nul = true) {
    if (const void* nul = may_hold_nul ? std::memchr(piece.data(), '\0', piece.size()) : nullptr;
        nul != nullptr) {
        piece =
            piece.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - piece.data()));
    }
    if (!piece.empty() && piece.back() == '\n') {
        piece.remove_suffix(1);
    }
    return piece;
}

// Looks at a piece's text: a text that holds "circle" is scanned for its
// values.
PieceKind examine_text(std::string_view text, CircleAttributes& attributes);

// Looks at one piece as read: its text (piece_text), examined.
inline PieceKind examine_piece(std::string_view piece, CircleAttributes& attributes,
                               bool may_hold_nul = true) {
    return examine_text(piece_text(piece, may_hold_nul), attributes);
}
