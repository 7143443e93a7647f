/*
 * Drives the program's reading steps by hand over a drawing in memory. Each block is copied,
 * filtered in place and given to the splitter, which calls handle_piece for the pieces it
 * completes; that function turns a piece into an event and, for a circle, a node line. The
 * splitter and the position count live through the whole run, so a piece may span blocks and the
 * numbering goes on across them.
 */
#include "support/in_memory_extraction.h"

#include "extraction/circle_fields.h"
#include "extraction/circle_piece.h"
#include "extraction/piece_splitter.h"
#include "extraction/progress_line.h"
#include "extraction/text_filter.h"
#include "position_file/node_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

// A heap copy of the bytes, in a buffer of exactly their size.
std::unique_ptr<char[]> exact_copy(const char* bytes, std::size_t size) {
    auto copy = std::make_unique_for_overwrite<char[]>(size);
    std::copy(bytes, bytes + size, copy.get());
    return copy;
}

// What the extraction run does with one piece as read.
void handle_piece(std::string_view piece, bool may_hold_nul, ExtractionResult& result,
                  std::int64_t& position_count) {
    // The piece is copied out of its block so that its neighbours in the block do not lie directly
    // behind it.
    const std::unique_ptr<char[]> own_piece = exact_copy(piece.data(), piece.size());
    CircleAttributes circle;
    const PieceKind kind =
        examine_piece(std::string_view(own_piece.get(), piece.size()), circle, may_hold_nul);
    if (kind == PieceKind::IGNORED) {
        return;
    }
    // An event starts as not accepted, so a piece that is neither ignored nor a circle is recorded
    // as an unknown position.
    ExtractionEvent event;
    if (kind == PieceKind::CIRCLE) {
        event.accepted = true;
        event.cx = found_value(circle.cx, circle.cx_field);
        event.cy = found_value(circle.cy, circle.cy_field);
        event.r = found_value(circle.r, circle.r_field);
        char progress[PROGRESS_LINE_CAPACITY];
        char node[NODE_LINE_CAPACITY];
        std::size_t progress_length = 0;
        std::size_t node_length = 0;
        // Short fields are formatted directly from their stored text; otherwise the values must
        // first be turned into text by format_circle_fields. Each branch makes both lines.
        if (has_short_fields(circle)) {
            progress_length = format_progress_line_from_short_fields(
                progress, circle.cx_field, circle.cy_field, circle.r_field);
            // Nodes are numbered from 1, and the count rises only once the line is made: the first
            // circle is formatted as 1 while position_count is still 0.
            node_length = format_node_line_from_short_fields(node, position_count + 1,
                                                             circle.cx_field, circle.cy_field);
        } else {
            CircleFields fields;
            format_circle_fields(circle, fields);
            progress_length =
                format_progress_line_from_fields(progress, fields.cx(), fields.cy(), fields.r());
            node_length = format_node_line(node, position_count + 1, fields.cx(), fields.cy());
        }
        event.progress_line.assign(progress, progress_length);
        result.node_lines.append(node, node_length);
        ++position_count;
    }
    result.events.push_back(event);
}

}  // namespace

// The value that a circle piece gives: read from the short field where the
// scan made one (its text is the value to three decimals, and so exactly
// the text that was read, padded), else as read.
double found_value(double value, ShortField field) {
    // SHORT_VALUE marks that the number is in the field and not in the double, so the field is
    // read only then.
    if (value != SHORT_VALUE) {
        return value;
    }
    char text[sizeof field];
    std::memcpy(text, &field, sizeof field);
    const std::string_view field_text(text, SHORT_FIELD_LENGTH);
    // from_chars does not skip spaces, so the padding must go first: two spaces and 12.500 are
    // parsed from the 1 and give 12.5. The field must hold at least one character that is not a
    // space.
    const std::string_view digits = field_text.substr(field_text.find_first_not_of(' '));
    double parsed = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    return parsed;
}

Chunking random_chunking(std::size_t drawing_size, std::uint64_t seed, std::size_t largest) {
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<std::size_t> block_size(1, std::max<std::size_t>(largest, 1));
    Chunking chunking;
    std::size_t covered = 0;
    // The body runs once even for an empty drawing, which keeps the chunking from being empty.
    do {
        chunking.push_back(block_size(generator));
        covered += chunking.back();
    } while (covered < drawing_size);
    return chunking;
}

ExtractionResult in_memory_extraction(std::string_view drawing, const Chunking& chunking) {
    ExtractionResult result;
    std::int64_t position_count = 0;
    PieceSplitter splitter;
    auto handle = [&result, &position_count](std::string_view piece, bool may_hold_nul) {
        handle_piece(piece, may_hold_nul, result, position_count);
    };
    std::size_t offset = 0;
    std::size_t chunk_index = 0;
    bool input_ended = false;
    while (!input_ended && offset < drawing.size()) {
        const std::size_t size =
            std::min(std::max<std::size_t>(chunking[chunk_index], 1), drawing.size() - offset);
        // The index stays on the last size once it gets there: sizes 3 and 5 cut 14 bytes into 3,
        // 5, 5 and 1.
        chunk_index = std::min(chunk_index + 1, chunking.size() - 1);
        const std::unique_ptr<char[]> block = exact_copy(drawing.data() + offset, size);
        offset += size;
        const FilteredBlock filtered = filter_text_block(block.get(), size);
        // Taken over before the empty-block check, so that a block which ends the input but leaves
        // no text still stops the loop.
        input_ended = filtered.input_ended;
        if (filtered.size == 0) {
            continue;
        }
        // A block that lost bytes to the filter is moved into a buffer of its new size.
        const std::unique_ptr<char[]> text =
            filtered.size < size ? exact_copy(block.get(), filtered.size) : nullptr;
        split_block(splitter, text ? text.get() : block.get(), filtered.size, handle);
    }
    // The end of the drawing completes whatever piece the splitter still holds; without this call
    // that text would be lost.
    split_last_piece(splitter, handle);
    return result;
}
