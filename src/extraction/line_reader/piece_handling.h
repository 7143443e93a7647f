#pragma once

#include "extraction/line_reader/circle_piece.h"
#include "extraction/line_reader/line_hints/piece_hints.h"
#include "extraction/line_reader/piece_splitter.h"

#include <string_view>

// Handles one piece as read: a node for a complete circle piece, an unknown
// line for an incomplete one, nothing for any other piece; every piece is
// counted for the lost-dots hint as well. A piece that may hold a NUL byte
// has its text cut there first. Returns false when the run must stop.
// `Output` is a CircleOutputTo of either kind of node lines, `Hints` a
// PieceHints of either kind of groups.
template <typename Output, typename Hints>
[[gnu::flatten]] bool handle_piece(Output& output, Hints& hints, std::string_view piece,
                                   bool may_hold_nul) {
    const std::string_view text = piece_text(piece, may_hold_nul);
    CircleAttributes circle;
    const PieceKind kind = examine_text(text, circle);
    const bool cut = kind != PieceKind::IGNORED && is_cut_piece(piece);
    if (cut) {
        output.count_cut_piece();
    }
    switch (kind) {
        case PieceKind::CIRCLE:
            hints.node_piece(text, circle, cut, output.counts().positions);
            return output.accept(circle.cx, circle.cy, circle.r);
        case PieceKind::UNKNOWN:
            hints.unknown_piece(text, cut, output.counts().positions);
            output.report_unknown();
            return true;
        case PieceKind::IGNORED:
            hints.other_piece(text, output.counts().positions);
            return true;
    }
    return true;
}
