#include "extraction/line_reader/line_pieces.h"

#include "extraction/line_reader/drawing_stream.h"
#include "extraction/line_reader/line_hints/group_stack.h"
#include "extraction/line_reader/line_hints/piece_hints.h"
#include "extraction/line_reader/piece_handling.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/shared/circle_output.h"

#include <string_view>

ReadEnd read_line_pieces(ByteSource& source, TextSink& console, PositionFile& positions) {
    DrawingStream drawing(source);
    CircleOutput output(console, positions);
    GroupStack groups;
    PieceHints<GroupStack> hints(groups);
    PieceSplitter splitter;
    auto handle = [&output, &hints](std::string_view piece, bool may_hold_nul) {
        return handle_piece(output, hints, piece, may_hold_nul);
    };
    // The end of the run, with what it has made of the circles.
    auto ended = [&output, &hints, &groups](ReadStatus status, int error) {
        ReadEnd end{status, error, output.counts()};
        end.hints = hints.counts();
        end.hints.grouped = groups.grouped_nodes(output.counts().positions);
        return end;
    };
    for (;;) {
        console.flush_before_wait();
        const TextBlock block = read_text_block(drawing);
        if (block.status == BlockStatus::READ_FAILED) {
            return ended(ReadStatus::READ_FAILED, block.error);
        }
        if (block.status == BlockStatus::END) {
            break;
        }
        if (!split_block(splitter, block.bytes, block.size, handle)) {
            return ended(ReadStatus::WRITE_FAILED, 0);
        }
    }
    if (!split_last_piece(splitter, handle)) {
        return ended(ReadStatus::WRITE_FAILED, 0);
    }
    return ended(ReadStatus::READ, 0);
}
