/*
 * Fills the circle queue from the drawing: each block is cut into pieces, and the circles found
 * are written straight into the current batch. After a hand-over that the scan goes on from,
 * state.batch is replaced at once, as the old batch is no longer the scanner's to write.
 */
#include "extraction/scan_drawing.h"

#include "extraction/circle_piece.h"
#include "extraction/piece_splitter.h"

#include <string_view>

namespace {

struct ScanState {
    CircleQueue* queue;
    CircleBatch* batch;
};

// Adds the values of a circle piece to the batch, handing it over when full.
void add_piece(ScanState& state, std::string_view piece, bool may_hold_nul) {
    // The slot just behind the counted circles; an ignored piece leaves count alone, so the next
    // piece uses the slot again.
    CircleAttributes& circle = state.batch->circles[state.batch->count];
    if (examine_piece(piece, circle, may_hold_nul) == PieceKind::IGNORED) {
        return;
    }
    if (++state.batch->count == CIRCLE_BATCH_CAPACITY) {
        hand_over_batch(*state.queue);
        state.batch = &wait_for_free_batch(*state.queue);
    }
}

}  // namespace

void scan_drawing(DrawingStream& drawing, CircleQueue& queue) {
    ScanState state{&queue, &wait_for_free_batch(queue)};
    auto add = [&state](std::string_view piece, bool may_hold_nul) {
        add_piece(state, piece, may_hold_nul);
    };
    PieceSplitter splitter;
    for (;;) {
        const TextBlock block = read_text_block(drawing);
        if (block.status == BlockStatus::READ_FAILED) {
            state.batch->end = BatchEnd::READ_FAILED;
            state.batch->error = block.error;
            hand_over_batch(queue);
            return;
        }
        if (block.status == BlockStatus::END) {
            break;
        }
        split_block(splitter, block.bytes, block.size, add);
        if (state.batch->count > 0) {
            hand_over_batch(queue);
            state.batch = &wait_for_free_batch(queue);
        }
    }
    // Comes before the end is set, as a last line without a line feed may still add a circle.
    split_last_piece(splitter, add);
    close_drawing(drawing);
    state.batch->end = BatchEnd::END;
    hand_over_batch(queue);
}
