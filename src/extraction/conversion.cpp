/*
 * Runs one drawing through to a position file and reports the outcome as a ConversionResult. The
 * drawing is opened first and the position file second, then one reader pulls the bytes and writes
 * nodes and console text as it goes. The reader's end is mapped to a conversion status, which the
 * closing steps may still change to a write failure. Those steps run in a fixed order: finish,
 * failure texts, abandon, result.
 */
#include "extraction/conversion.h"

#include "extraction/line_reader/batches/line_batches.h"
#include "extraction/line_reader/line_pieces.h"
#include "extraction/xml_reader/xml_circles.h"
#include "position_file/tsplib/position_file.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

// Reads the drawing with the reader it names, the line reader with its
// helper threads if it has any and they can be started.
ReadEnd read_circles(const Drawing& drawing, TextSink& console, NoteSink& notes,
                     PositionFile& positions) {
    if (drawing.reader == DrawingReader::XML) {
        return read_xml_circles(drawing.name, drawing.source, console, notes, positions,
                                drawing.writing, drawing.language);
    }
    if (drawing.helper_threads > 0) {
        // An empty optional means that the batch reader did not do the reading, so control falls
        // through to the single-threaded reader below. A ReadEnd that reports a failure is still
        // an answer and is returned as it is.
        if (const std::optional<ReadEnd> end =
                read_line_batches(drawing.source, console, positions, drawing.helper_threads,
                                  drawing.batch_size, drawing.writing)) {
            return *end;
        }
    }
    return read_line_pieces(drawing.source, console, positions, drawing.writing);
}

// What the reader's end means for the run, before the file is finished.
ConversionStatus status_of(ReadStatus status) {
    switch (status) {
        case ReadStatus::READ:
            return ConversionStatus::CONVERTED;
        case ReadStatus::READ_FAILED:
            return ConversionStatus::READ_FAILED;
        case ReadStatus::WRITE_FAILED:
            return ConversionStatus::WRITE_FAILED;
        case ReadStatus::REFUSED:
            return ConversionStatus::REFUSED;
    }
    // Reached only if the status holds none of the named values; such a run counts as refused, so
    // its file is abandoned.
    return ConversionStatus::REFUSED;
}

// The centres' box as the node lines write it: times the factor, cy
// negated.
CentreBox written_extent(const CentreExtent& extent, const CircleWriting& writing) {
    CentreBox box = extent.box();
    if (box.empty) {
        return box;
    }
    const double factor = scale_factor(writing);
    // Kept because the next assignments overwrite box.least_y before box.most_y needs it. Negating
    // swaps the ends: with factor 2, a cy range of 10 to 30 becomes -60 to -20.
    const double least_y = box.least_y;
    box.least_x *= factor;
    box.most_x *= factor;
    box.least_y = -box.most_y * factor;
    box.most_y = -least_y * factor;
    return box;
}

// The result of a run that failed before it read a circle.
ConversionResult failed(ConversionStatus status, int error) {
    ConversionResult result;
    result.status = status;
    result.error = error;
    return result;
}

void print_summary(TextSink& console, std::int64_t position_count) {
    // A 64-bit number takes at most 20 characters with its sign, so to_chars always has room. It
    // writes no terminating null, hence the length taken from its end pointer.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, position_count).ptr;
    console.write(" number of positions: ");
    console.write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    console.write("                  \n");
}

void print_read_failure(TextSink& console, std::string_view name, std::string_view reason) {
    console.write(" file ");
    console.write(name);
    console.write(" could not be read (");
    console.write(reason);
    console.write(")...\n");
}

}  // namespace

ConversionResult convert_drawing(const Drawing& drawing, TextSink& console, NoteSink& notes,
                                 PositionTarget& positions) {
    console.write(" file: ");
    console.write(drawing.name);
    console.write("\n");
    // Opened before the position file, so a drawing that cannot be opened leaves nothing created.
    if (const int error = drawing.source.open(); error != 0) {
        console.write(" file ");
        console.write(drawing.name);
        console.write(" not valid...\n");
        return failed(ConversionStatus::OPEN_FAILED, error);
    }
    PositionFile position_file(positions, console);
    if (const int error = position_file.open(); error != 0) {
        return failed(ConversionStatus::CREATE_FAILED, error);
    }

    const ReadEnd end = read_circles(drawing, console, notes, position_file);
    const CircleCounts& counts = end.counts;
    ConversionStatus status = status_of(end.status);
    int error = end.error;
    if (status == ConversionStatus::CONVERTED) {
        print_summary(console, counts.positions);
        // A failure here turns a converted run into a write failure, and the file is then
        // abandoned below.
        error = position_file.finish(counts.positions);
        if (error != 0) {
            status = ConversionStatus::WRITE_FAILED;
        }
    }
    std::string read_failure;
    if (status == ConversionStatus::READ_FAILED) {
        read_failure = drawing.source.read_failure_text(error);
        print_read_failure(console, drawing.name, read_failure);
    }
    if (status == ConversionStatus::WRITE_FAILED) {
        // Covers write failures during reading and in finish alike: the position file's own error
        // replaces the one held so far.
        error = position_file.error();
    }
    if (status != ConversionStatus::CONVERTED) {
        position_file.abandon();
    }
    // The values follow the field order of ConversionResult. The counts stand even for a failed
    // run, as far as the reader got.
    return {status,         error,        counts.positions,
            counts.unknown, counts.cut,   written_extent(end.extent, drawing.writing),
            end.hints,      end.left_out, read_failure};
}
