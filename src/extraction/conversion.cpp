#include "extraction/conversion.h"

#include "extraction/circle_output.h"
#include "extraction/drawing_stream.h"
#include "extraction/line_batches.h"
#include "extraction/piece_handling.h"
#include "extraction/piece_splitter.h"
#include "extraction/xml_conversion.h"
#include "position_file/position_file.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// The line reader: the drawing's text in line pieces, each examined by
// itself, block by block, so that nothing depends on where a block ends.
LineReadEnd read_line_pieces(DrawingStream& drawing, TextSink& console, PositionFile& positions) {
    CircleOutput output(console, positions);
    PieceSplitter splitter;
    auto handle = [&output](std::string_view piece, bool may_hold_nul) {
        return handle_piece(output, piece, may_hold_nul);
    };
    for (;;) {
        console.flush_before_wait();
        const TextBlock block = read_text_block(drawing);
        if (block.status == BlockStatus::READ_FAILED) {
            return {ConversionStatus::READ_FAILED, block.error, output.counts()};
        }
        if (block.status == BlockStatus::END) {
            break;
        }
        if (!split_block(splitter, block.bytes, block.size, handle)) {
            return {ConversionStatus::WRITE_FAILED, 0, output.counts()};
        }
    }
    if (!split_last_piece(splitter, handle)) {
        return {ConversionStatus::WRITE_FAILED, 0, output.counts()};
    }
    return {ConversionStatus::CONVERTED, 0, output.counts()};
}

// Reads the drawing with the reader it names, the line reader with its
// helper threads if it has any and they can be started.
LineReadEnd read_circles(const Drawing& drawing, TextSink& console, NoteSink& notes,
                         PositionFile& positions) {
    if (drawing.reader == DrawingReader::XML) {
        CircleOutput output(console, positions);
        const XmlReadEnd end =
            read_xml_circles(drawing.name, drawing.source, console, notes, output);
        return {end.status, end.error, output.counts()};
    }
    if (drawing.helper_threads > 0) {
        if (const std::optional<LineReadEnd> end = read_line_batches(
                drawing.source, console, positions, drawing.helper_threads, drawing.batch_size)) {
            return *end;
        }
    }
    DrawingStream stream(drawing.source);
    return read_line_pieces(stream, console, positions);
}

void print_summary(TextSink& console, std::int64_t position_count) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, position_count).ptr;
    console.write(" number of positions: ");
    console.write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    console.write("                  \n");
}

void print_read_failure(TextSink& console, std::string_view name, int error) {
    console.write(" file ");
    console.write(name);
    console.write(" could not be read (");
    console.write(std::strerror(error));
    console.write(")...\n");
}

}  // namespace

ConversionResult convert_drawing(const Drawing& drawing, TextSink& console, NoteSink& notes,
                                 PositionTarget& positions) {
    console.write(" file: ");
    console.write(drawing.name);
    console.write("\n");
    if (const int error = drawing.source.open(); error != 0) {
        console.write(" file ");
        console.write(drawing.name);
        console.write(" not valid...\n");
        return {ConversionStatus::OPEN_FAILED, error, 0, 0};
    }
    PositionFile position_file(positions, console);
    if (const int error = position_file.open(); error != 0) {
        return {ConversionStatus::CREATE_FAILED, error, 0, 0};
    }

    LineReadEnd outcome = read_circles(drawing, console, notes, position_file);
    const CircleCounts& counts = outcome.counts;
    if (outcome.status == ConversionStatus::CONVERTED) {
        print_summary(console, counts.positions);
        outcome.error = position_file.finish(counts.positions);
        if (outcome.error != 0) {
            outcome.status = ConversionStatus::WRITE_FAILED;
        }
    }
    if (outcome.status == ConversionStatus::READ_FAILED) {
        print_read_failure(console, drawing.name, outcome.error);
    }
    if (outcome.status == ConversionStatus::WRITE_FAILED) {
        outcome.error = position_file.error();
    }
    if (outcome.status != ConversionStatus::CONVERTED) {
        position_file.abandon();
    }
    return {outcome.status, outcome.error, counts.positions, counts.unknown, counts.cut};
}
