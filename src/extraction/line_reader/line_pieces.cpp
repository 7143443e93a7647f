#include "extraction/line_reader/line_pieces.h"

#include "extraction/line_reader/drawing_stream.h"
#include "extraction/line_reader/piece_handling.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/shared/circle_output.h"

#include <string_view>

ReadEnd read_line_pieces(ByteSource& source, TextSink& console, PositionFile& positions) {
    DrawingStream drawing(source);
    CircleOutput output(console, positions);
    PieceSplitter splitter;
    auto handle = [&output](std::string_view piece, bool may_hold_nul) {
        return handle_piece(output, piece, may_hold_nul);
    };
    for (;;) {
        console.flush_before_wait();
        const TextBlock block = read_text_block(drawing);
        if (block.status == BlockStatus::READ_FAILED) {
            return {ReadStatus::READ_FAILED, block.error, output.counts()};
        }
        if (block.status == BlockStatus::END) {
            break;
        }
        if (!split_block(splitter, block.bytes, block.size, handle)) {
            return {ReadStatus::WRITE_FAILED, 0, output.counts()};
        }
    }
    if (!split_last_piece(splitter, handle)) {
        return {ReadStatus::WRITE_FAILED, 0, output.counts()};
    }
    return {ReadStatus::READ, 0, output.counts()};
}
