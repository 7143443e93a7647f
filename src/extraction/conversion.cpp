#include "extraction/conversion.h"

#include "extraction/circle_output.h"
#include "extraction/circle_piece.h"
#include "extraction/drawing_stream.h"
#include "extraction/piece_splitter.h"
#include "extraction/xml_conversion.h"
#include "position_file/position_file.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// Handles one piece as read: a node for a complete circle piece, an unknown
// line for an incomplete one, nothing for any other piece. A piece that may
// hold a NUL byte has its text cut there first. Returns false when the run
// must stop.
bool handle_piece(CircleOutput& output, std::string_view piece, bool may_hold_nul) {
    CircleAttributes circle;
    const PieceKind kind = examine_piece(piece, circle, may_hold_nul);
    if (kind != PieceKind::IGNORED && is_cut_piece(piece)) {
        output.count_cut_piece();
    }
    switch (kind) {
        case PieceKind::CIRCLE:
            return output.accept(circle.cx, circle.cy, circle.r);
        case PieceKind::UNKNOWN:
            output.report_unknown();
            return true;
        case PieceKind::IGNORED:
            return true;
    }
    return true;
}

// How reading the drawing ended.
struct ReadOutcome {
    ConversionStatus status = ConversionStatus::CONVERTED;
    int error = 0;
};

// The line reader: the drawing's text in line pieces, each examined by
// itself, block by block, so that nothing depends on where a block ends.
ReadOutcome read_line_pieces(DrawingStream& drawing, TextSink& console, CircleOutput& output) {
    PieceSplitter splitter;
    auto handle = [&output](std::string_view piece, bool may_hold_nul) {
        return handle_piece(output, piece, may_hold_nul);
    };
    for (;;) {
        console.flush_before_wait();
        const TextBlock block = read_text_block(drawing);
        if (block.status == BlockStatus::READ_FAILED) {
            return {ConversionStatus::READ_FAILED, block.error};
        }
        if (block.status == BlockStatus::END) {
            break;
        }
        if (!split_block(splitter, block.bytes, block.size, handle)) {
            return {ConversionStatus::WRITE_FAILED, 0};
        }
    }
    if (!split_last_piece(splitter, handle)) {
        return {ConversionStatus::WRITE_FAILED, 0};
    }
    return {};
}

// Reads the drawing with the reader it names.
ReadOutcome read_circles(const Drawing& drawing, TextSink& console, NoteSink& notes,
                         CircleOutput& output) {
    if (drawing.reader == DrawingReader::XML) {
        const XmlReadEnd end =
            read_xml_circles(drawing.name, drawing.source, console, notes, output);
        return {end.status, end.error};
    }
    DrawingStream stream(drawing.source);
    return read_line_pieces(stream, console, output);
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

    CircleOutput output(console, position_file);
    ReadOutcome outcome = read_circles(drawing, console, notes, output);
    if (outcome.status == ConversionStatus::CONVERTED) {
        print_summary(console, output.position_count());
        outcome.error = position_file.finish(output.position_count());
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
    return {outcome.status, outcome.error, output.position_count(), output.unknown_count(),
            output.cut_count()};
}
