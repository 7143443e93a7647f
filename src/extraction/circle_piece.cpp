/*
 * Sorts one piece of the drawing as ignored, a complete circle or a circle lacking a value, once
 * its end is trimmed.
 */
#include "extraction/circle_piece.h"

#include <cstring>

namespace {

constexpr std::string_view CIRCLE_WORD = "circle";

}  // namespace

PieceKind examine_piece(std::string_view piece, CircleAttributes& attributes, bool may_hold_nul) {
    if (const void* nul = may_hold_nul ? std::memchr(piece.data(), '\0', piece.size()) : nullptr;
        nul != nullptr) {
        piece =
            piece.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - piece.data()));
    }
    // Comes after the cut at the NUL, so "a\n\0b" is reduced to "a".
    if (!piece.empty() && piece.back() == '\n') {
        piece.remove_suffix(1);
    }
    if (piece.find(CIRCLE_WORD) == std::string_view::npos) {
        return PieceKind::IGNORED;
    }
    attributes = scan_circle_line(piece);
    return is_complete(attributes) ? PieceKind::CIRCLE : PieceKind::UNKNOWN;
}
