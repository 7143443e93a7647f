#pragma once

#include "extraction/line_reader/circle_piece.h"
#include "extraction/line_reader/line_hints/piece_hints.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/line_reader/scaled_number.h"

#include <string_view>

// Accepts a complete circle whose node line has its coordinates scaled by
// 10^exponent. A common line's fields, which its short texts made, are
// written scaled straight into the node line where they can be
// (ScaledShortField), or else give scaled fields of their own; any other
// line's scaled fields come from their texts in the piece.
template <typename Output>
bool accept_scaled(Output& output, std::string_view piece, const CircleAttributes& circle,
                   unsigned exponent) {
    const bool common = circle.common_end != 0;
    if (WORDS_AVAILABLE && common && scales_as_words(circle.cx, exponent) &&
        scales_as_words(circle.cy, exponent)) [[likely]] {
        return output.accept(circle.cx, circle.cy, circle.r, ScaledShortField{circle.cx, exponent},
                             ScaledShortField{circle.cy, exponent});
    }
    constexpr ValueText short_text{0, true};
    CoordinateField node_cx;
    CoordinateField node_cy;
    make_scaled_field(piece, common ? short_text : circle.cx_text, circle.cx, exponent, node_cx);
    make_scaled_field(piece, common ? short_text : circle.cy_text, circle.cy, exponent, node_cy);
    return output.accept(circle.cx, circle.cy, circle.r, node_cx, node_cy);
}

// Handles one piece as read: a node for a complete circle piece, an unknown
// line for an incomplete one, nothing for any other piece; every piece is
// counted for the lost-dots hint as well. A piece that may hold a NUL byte
// has its text cut there first. Returns false when the run must stop.
// `Output` is a CircleOutputTo of either kind of node lines, `Hints` a
// PieceHints of either kind of groups; `scaled` is true when the output's
// scale is above 1, so that a run without --scale pays nothing for it (see
// with_piece_handler).
template <bool scaled, typename Output, typename Hints>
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
            if constexpr (scaled) {
                return accept_scaled(output, text, circle, output.scale_exponent());
            }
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

// Calls `read` with the piece handler for the output's scale: the work of
// a reader on its pieces, in one of two forms, with and without scaling.
template <typename Output, typename Hints, typename Read>
decltype(auto) with_piece_handler(Output& output, Hints& hints, Read&& read) {
    if (output.scale_exponent() == 0) {
        return read([&output, &hints](std::string_view piece, bool may_hold_nul) {
            return handle_piece<false>(output, hints, piece, may_hold_nul);
        });
    }
    return read([&output, &hints](std::string_view piece, bool may_hold_nul) {
        return handle_piece<true>(output, hints, piece, may_hold_nul);
    });
}
