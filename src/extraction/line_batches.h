#pragma once

#include "extraction/byte_source.h"
#include "extraction/circle_output.h"
#include "extraction/conversion.h"
#include "position_file/position_file.h"
#include "position_file/text_sink.h"

#include <cstddef>
#include <optional>

// The line reader on several threads. The drawing's text is cut into
// batches of whole pieces: a batch begins where a piece begins and ends
// after a line feed or at a piece limit, so each batch splits into the
// same pieces by itself as it does within the whole text. Helper threads
// scan the batches side by side, each into its own console text and node
// lines; the calling thread reads the drawing, hands out the batches and
// writes their results in the drawing's order. The console and the
// position file get the same bytes as from reading piece by piece on one
// thread, wherever the reads and the batches end.

// How the line reader ran.
struct LineReadEnd {
    ConversionStatus status = ConversionStatus::CONVERTED;
    int error = 0;  // errno of a failed read
    CircleCounts counts;
};

// Reads the opened source's line pieces in batches of about `batch_size`
// bytes, scanned by `helper_threads` threads (at least one). Returns
// nothing, having read nothing, when not one thread could be started.
std::optional<LineReadEnd> read_line_batches(ByteSource& source, TextSink& console,
                                             PositionFile& positions, std::size_t helper_threads,
                                             std::size_t batch_size);
