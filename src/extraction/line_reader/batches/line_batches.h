#pragma once

#include "extraction/shared/byte_source.h"
#include "extraction/shared/circle_writing.h"
#include "extraction/shared/read_end.h"
#include "position_file/buffers/text_sink.h"
#include "position_file/tsplib/position_file.h"

#include <cstddef>
#include <optional>

// The line reader on several threads. The drawing's text is cut into
// batches of whole pieces: a batch begins where a piece begins and ends
// after a line feed or at a piece limit, so each batch splits into the
// same pieces by itself as it does within the whole text. Helper threads
// do all the work: each in turn reads a batch, scans it into its own
// console text and node lines side by side with the others, and writes
// them in the drawing's order (batch_pipeline.h); the calling thread only
// waits for them. The console and the position file get the same bytes as
// from reading piece by piece on one thread, wherever the reads and the
// batches end.

// The batches: about this many bytes of text each.
constexpr std::size_t LINE_BATCH_SIZE = std::size_t{64} * 1024;

// Reads the opened source's line pieces in batches of about `batch_size`
// bytes on `helper_threads` threads (at least one; fewer if the system
// refuses more), circles written as `writing` says. Returns nothing, having
// read nothing, when not one thread could be started.
std::optional<ReadEnd> read_line_batches(ByteSource& source, TextSink& console,
                                         PositionFile& positions, std::size_t helper_threads,
                                         std::size_t batch_size, const CircleWriting& writing = {});
