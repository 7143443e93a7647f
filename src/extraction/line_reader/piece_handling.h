#pragma once

#include "extraction/line_reader/circle_piece.h"
#include "extraction/line_reader/piece_splitter.h"

#include <string_view>

// Handles one piece as read: a node for a complete circle piece, an unknown
// line for an incomplete one, nothing for any other piece. A piece that may
// hold a NUL byte has its text cut there first. Returns false when the run
// must stop. `Output` is a CircleOutputTo of either kind of node lines.
template <typename Output>
[[gnu::flatten]] bool handle_piece(Output& output, std::string_view piece, bool may_hold_nul) {
    CircleAttributes circle;
    const PieceKind kind = examine_piece(piece, circle, may_hold_nul);
    if (kind != PieceKind::IGNORED && is_cut_piece(piece)) {
        output.count_cut_piece();
    }
    switch (kind) {
        case PieceKind::CIRCLE:
            return output.accept(circle.cx, circle.cy, circle.r);
        case PieceKind::UNKNOWN:
            output.report_unknown();
            return true;
        case PieceKind::IGNORED:
            return true;
    }
    return true;
}
