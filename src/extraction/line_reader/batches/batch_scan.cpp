#include "extraction/line_reader/batches/batch_scan.h"

#include "extraction/line_reader/line_hints/piece_hints.h"
#include "extraction/line_reader/piece_handling.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/shared/circle_output.h"

#include <string_view>

void scan_batch(const BatchText& text, BatchOutput& output) {
    output.console.clear();
    output.nodes.clear();
    output.groups.clear();
    CircleOutputTo<BatchConsole, NodeTails> circles(output.console, output.nodes);
    PieceHints<GroupTrail> hints(output.groups);
    PieceSplitter splitter;
    auto handle = [&circles, &hints](std::string_view piece, bool may_hold_nul) {
        return handle_piece(circles, hints, piece, may_hold_nul);
    };
    split_block(splitter, text.bytes, text.size, handle);
    if (text.holds_end) {
        split_last_piece(splitter, handle);
    }
    output.counts = circles.counts();
    output.hints = hints.counts();
}
