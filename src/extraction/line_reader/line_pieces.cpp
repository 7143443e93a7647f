/*
 * Drives a drawing from its byte source to the circle output on one thread. Blocks are split into
 * pieces, and each piece goes through one handler that feeds both the output and the hints. The
 * totals are gathered once splitting has stopped, whether at the end or at a failure.
 */
#include "extraction/line_reader/line_pieces.h"

#include "extraction/line_reader/drawing_stream.h"
#include "extraction/line_reader/line_hints/group_stack.h"
#include "extraction/line_reader/line_hints/piece_hints.h"
#include "extraction/line_reader/piece_handling.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/shared/circle_output.h"

#include <string_view>

namespace {

// Splits the drawing's blocks into pieces for `handle`, to the end of the
// drawing or the first failure; gives how the reading ended.
template <typename Handle>
ReadStatus split_drawing(DrawingStream& drawing, TextSink& console, Handle&& handle, int& error) {
    // Lives outside the loop because it carries an unfinished piece from one block to the next.
    PieceSplitter splitter;
    for (;;) {
        console.flush_before_wait();
        const TextBlock block = read_text_block(drawing);
        if (block.status == BlockStatus::READ_FAILED) {
            error = block.error;
            return ReadStatus::READ_FAILED;
        }
        if (block.status == BlockStatus::END) {
            break;
        }
        if (!split_block(splitter, block.bytes, block.size, handle)) {
            return ReadStatus::WRITE_FAILED;
        }
    }
    // An unended last line is still in the splitter: 250 bytes without a line feed give a 199-byte
    // piece in the loop and 51 bytes here.
    return split_last_piece(splitter, handle) ? ReadStatus::READ : ReadStatus::WRITE_FAILED;
}

}  // namespace

ReadEnd read_line_pieces(ByteSource& source, TextSink& console, PositionFile& positions,
                         const CircleWriting& writing) {
    DrawingStream drawing(source);
    CircleOutput output(console, positions, writing);
    GroupStack groups;
    PieceHints<GroupStack> hints(groups);
    int error = 0;
    const ReadStatus status = with_piece_handler(
        output, hints, [&](auto handle) { return split_drawing(drawing, console, handle, error); });
    // Reached for every status, so a failed run also returns its counts so far; `error` stays 0
    // unless reading failed.
    LineHintCounts hint_counts = hints.counts();
    groups.count_places(hint_counts, output.counts().positions);
    return {status, error, output.counts(), output.extent(), hint_counts};
}
