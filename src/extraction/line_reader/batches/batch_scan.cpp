/*
 * Makes one batch's text into console text, node lines still without numbers, counts and group
 * marks. The splitter feeds each piece to a handler that writes straight into the helper's output.
 */
#include "extraction/line_reader/batches/batch_scan.h"

#include "extraction/line_reader/line_hints/piece_hints.h"
#include "extraction/line_reader/piece_handling.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/shared/circle_output.h"

#include <string_view>

void scan_batch(const BatchText& text, BatchOutput& output, const CircleWriting& writing) {
    // The output is reused from batch to batch, so its texts are emptied first.
    output.console.clear();
    output.nodes.clear();
    output.groups.clear();
    CircleOutputTo<BatchConsole, NodeTails> circles(output.console, output.nodes, writing);
    PieceHints<GroupTrail> hints(output.groups);
    with_piece_handler(circles, hints, [&text](auto handle) {
        PieceSplitter splitter;
        split_block(splitter, text.bytes, text.size, handle);
        // Other batches end where a piece ends, so nothing is left over in their splitter.
        if (text.holds_end) {
            split_last_piece(splitter, handle);
        }
    });
    output.counts = circles.counts();
    output.extent = circles.extent();
    output.hints = hints.counts();
}
