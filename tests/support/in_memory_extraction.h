#pragma once

#include "extraction/short_number.h"
#include "support/extraction_result.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The program's own reading of a drawing held in memory: the drawing is cut
// into blocks, and every block goes through the text filter, the piece
// splitter, the piece examination and the line formatting in the order in
// which the extraction run uses them. Where the blocks end must not change
// the result.

// The value a circle piece gives for one of its attributes: the value as
// read, or the value of its short field where the scan made one.
double found_value(double value, ShortField field);

// How a drawing is cut into blocks: these sizes in turn, the last repeating;
// never empty, and a size of 0 counts as 1.
using Chunking = std::vector<std::size_t>;

// Block sizes from 1 to `largest`, drawn from a generator seeded with
// `seed`, enough to cover a drawing of `drawing_size` bytes.
Chunking random_chunking(std::size_t drawing_size, std::uint64_t seed, std::size_t largest);

// Reads the drawing in blocks as `chunking` cuts it. Every block, every
// filtered text and every piece sits in a buffer of exactly its own size,
// so a read beyond one shows under AddressSanitizer.
ExtractionResult in_memory_extraction(std::string_view drawing, const Chunking& chunking);
