#include "support/in_memory_extraction.h"

#include "extraction/circle_piece.h"
#include "extraction/piece_splitter.h"
#include "extraction/circle_texts.h"
#include "extraction/text_filter.h"

#include <algorithm>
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
void handle_piece(std::string_view piece, ExtractionResult& result, std::int64_t& position_count) {
    const std::unique_ptr<char[]> own_piece = exact_copy(piece.data(), piece.size());
    CircleAttributes circle;
    const PieceKind kind = examine_piece(std::string_view(own_piece.get(), piece.size()), circle);
    if (kind == PieceKind::IGNORED) {
        return;
    }
    ExtractionEvent event;
    if (kind == PieceKind::CIRCLE) {
        event.accepted = true;
        event.cx = circle.cx;
        event.cy = circle.cy;
        event.r = circle.r;
        CircleTexts texts;
        format_circle_texts(circle, position_count + 1, texts);
        event.progress_line = texts.progress();
        result.node_lines += texts.node();
        ++position_count;
    }
    result.events.push_back(event);
}

}  // namespace

Chunking random_chunking(std::size_t drawing_size, std::uint64_t seed, std::size_t largest) {
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<std::size_t> block_size(1, std::max<std::size_t>(largest, 1));
    Chunking chunking;
    std::size_t covered = 0;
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
    std::string_view piece;
    std::size_t offset = 0;
    std::size_t chunk_index = 0;
    bool input_ended = false;
    while (!input_ended && offset < drawing.size()) {
        const std::size_t size =
            std::min(std::max<std::size_t>(chunking[chunk_index], 1), drawing.size() - offset);
        chunk_index = std::min(chunk_index + 1, chunking.size() - 1);
        const std::unique_ptr<char[]> block = exact_copy(drawing.data() + offset, size);
        offset += size;
        const FilteredBlock filtered = filter_text_block(block.get(), size);
        input_ended = filtered.input_ended;
        if (filtered.size == 0) {
            continue;
        }
        // A block that lost bytes to the filter is moved into a buffer of its new size.
        const std::unique_ptr<char[]> text =
            filtered.size < size ? exact_copy(block.get(), filtered.size) : nullptr;
        give_block(splitter, text ? text.get() : block.get(), filtered.size);
        while (next_piece(splitter, piece)) {
            handle_piece(piece, result, position_count);
        }
    }
    if (last_piece(splitter, piece)) {
        handle_piece(piece, result, position_count);
    }
    return result;
}
