#pragma once

#include "extraction/line_reader/circle_piece.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/line_reader/scaled_number.h"

#include <string_view>

// Accepts a complete circle whose node line has its coordinates scaled by
// 10^exponent: their scaled fields are made from their texts in the piece.
template <typename Output>
bool accept_scaled(Output& output, std::string_view piece, const CircleAttributes& circle,
                   unsigned exponent) {
    CoordinateField node_cx;
    CoordinateField node_cy;
    make_scaled_field(piece, circle.cx_text, circle.cx, exponent, node_cx);
    make_scaled_field(piece, circle.cy_text, circle.cy, exponent, node_cy);
    return output.accept(circle.cx, circle.cy, circle.r, node_cx, node_cy);
}

// Handles one piece as read: a node for a complete circle piece, an unknown
// line for an incomplete one, nothing for any other piece. A piece that may
// hold a NUL byte has its text cut there first. Returns false when the run
// must stop. `Output` is a CircleOutputTo of either kind of node lines;
// `scaled` is true when its scale is above 1, so that a run without --scale
// pays nothing for it (see with_piece_handler).
template <bool scaled, typename Output>
[[gnu::flatten]] bool handle_piece(Output& output, std::string_view piece, bool may_hold_nul) {
    CircleAttributes circle;
    const PieceKind kind = examine_piece(piece, circle, may_hold_nul);
    if (kind != PieceKind::IGNORED && is_cut_piece(piece)) {
        output.count_cut_piece();
    }
    switch (kind) {
        case PieceKind::CIRCLE:
            if constexpr (scaled) {
                return accept_scaled(output, piece, circle, output.scale_exponent());
            }
            return output.accept(circle.cx, circle.cy, circle.r);
        case PieceKind::UNKNOWN:
            output.report_unknown();
            return true;
        case PieceKind::IGNORED:
            return true;
    }
    return true;
}

// Calls `read` with the piece handler for the output's scale: the work of
// a reader on its pieces, in one of two forms, with and without scaling.
template <typename Output, typename Read>
decltype(auto) with_piece_handler(Output& output, Read&& read) {
    if (output.scale_exponent() == 0) {
        return read([&output](std::string_view piece, bool may_hold_nul) {
            return handle_piece<false>(output, piece, may_hold_nul);
        });
    }
    return read([&output](std::string_view piece, bool may_hold_nul) {
        return handle_piece<true>(output, piece, may_hold_nul);
    });
}
