#pragma once

#include "extraction/line_reader/batches/line_batches.h"
#include "extraction/shared/byte_source.h"
#include "extraction/shared/centre_extent.h"
#include "extraction/shared/circle_writing.h"
#include "extraction/shared/left_out_circles.h"
#include "extraction/shared/line_hint_counts.h"
#include "extraction/shared/note_sink.h"
#include "position_file/buffers/text_sink.h"
#include "position_file/tsplib/position_target.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The conversion of one drawing into the position file: the whole run of
// the core, from the file line on the console to the finished file. It
// prints the console texts of the run (the file line, progress lines,
// unknown positions, the summary, and the line that tells why the drawing
// could not be opened or read), never the end of the run, and returns what
// happened; the front end turns that into the closing line and the exit
// status.

enum class ConversionStatus {
    CONVERTED,      // positions.tsp is complete
    OPEN_FAILED,    // the drawing could not be opened; nothing was created
    READ_FAILED,    // reading the drawing failed; the position file was dropped
    CREATE_FAILED,  // the position file could not be created
    WRITE_FAILED,   // writing the position file failed; it was dropped
    REFUSED,        // the XML reader refused the drawing (a note says why); dropped
};

struct ConversionResult {
    ConversionStatus status = ConversionStatus::CONVERTED;
    int error = 0;                    // errno of the failure
    std::int64_t position_count = 0;  // nodes written
    std::int64_t unknown_count = 0;   // circle pieces that gave no node
    std::int64_t cut_count = 0;       // circle pieces cut off a longer line
    // The box that the node lines' coordinates span as written: cx and the
    // negated cy, times the scale factor (for a converted drawing).
    CentreBox written_extent;
    LineHintCounts line_hints{};  // the line reader's counts for the lost-dots hint
    LeftOutCircles left_out{};    // the XML reader's circles that gave no node, by why
    // Why the drawing could not be read (READ_FAILED), in words: the
    // source's (ByteSource::read_failure_text).
    std::string read_failure;
};

// Which reader reads the drawing.
enum class DrawingReader {
    LINES,  // the default: line pieces, the first cx, cy and r of each
    XML,    // --xml: an XML parser, every circle that the drawing shows
};

// The drawing to convert: its name as the console shows it, its bytes, the
// reader to read them with, and, for the line reader, how many helper
// threads scan its batches side by side (none: it reads on the calling
// thread alone) and how large its batches are. Either way the console and
// the position file get the same bytes. `writing` says how each circle
// is written: its node line scaled or not, its progress line shown or not.
// `language` is the reader's language, as a tag such as "en" or "de-CH",
// for the XML reader's switch elements.
struct Drawing {
    std::string_view name;
    ByteSource& source;
    DrawingReader reader = DrawingReader::LINES;
    std::size_t helper_threads = 0;
    std::size_t batch_size = LINE_BATCH_SIZE;
    CircleWriting writing = {};
    std::string_view language = "en";
};

// Converts the drawing: reads it with its reader, writes a node for every
// circle found, shows each in the progress line, reports each that has no
// position as an unknown position and finishes the position file. Notes
// for standard error (the XML reader's) go to `notes`.
ConversionResult convert_drawing(const Drawing& drawing, TextSink& console, NoteSink& notes,
                                 PositionTarget& positions);
