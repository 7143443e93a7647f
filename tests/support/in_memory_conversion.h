#pragma once

#include "extraction/conversion.h"
#include "support/extraction_result.h"
#include "support/memory_io.h"

#include <string>
#include <string_view>
#include <vector>

// The program's own conversion (convert_drawing) of a drawing held in
// memory, cut into blocks as a chunking says, and what it wrote.

struct ConversionOutput {
    ConversionResult result;
    std::string console;    // the console text of the conversion
    std::string positions;  // the position file, as committed
    bool committed = false;
    std::vector<std::string> notes;  // the lines for standard error
};

// How the line reader runs: on the calling thread alone, or with helper
// threads that scan batches of about `batch_size` bytes.
struct LineThreads {
    std::size_t helper_threads = 0;
    std::size_t batch_size = LINE_BATCH_SIZE;
};

// Converts the drawing, named `name` on the console, with the reader given,
// to a console that is watched or not, its circles written as `writing`
// says.
ConversionOutput convert_in_memory(std::string_view drawing, const Chunking& chunking,
                                   std::string_view name = "drawing.svg",
                                   DrawingReader reader = DrawingReader::LINES,
                                   LineThreads threads = {},
                                   ConsoleWatch watch = ConsoleWatch::UNWATCHED,
                                   const CircleWriting& writing = {});

// The same for a drawing that `source` gives.
ConversionOutput convert_source(ByteSource& source, std::string_view name = "drawing.svg",
                                DrawingReader reader = DrawingReader::LINES,
                                LineThreads threads = {},
                                ConsoleWatch watch = ConsoleWatch::UNWATCHED,
                                const CircleWriting& writing = {});

// What a conversion that reads as `reading` writes: the console text from
// the file line to the summary (without the progress lines unless
// `progress_lines`), and the whole position file.
ConversionOutput expected_conversion(const ExtractionResult& reading,
                                     std::string_view name = "drawing.svg",
                                     bool progress_lines = true);

// The first difference between two conversions' texts, with the bytes
// around it; empty when they are the same.
std::string describe_difference(const ConversionOutput& expected, const ConversionOutput& actual);
