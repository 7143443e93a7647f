#include "support/in_memory_conversion.h"
#include "support/reference_extraction.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

// The program's own conversion of an in-memory drawing (convert_drawing:
// block reader, text filter, piece splitter, scanner, console and node
// lines), on one thread and with helper threads, to a console that nobody
// watches or to a watched one, against the plain byte-at-a-time reading. The
// first byte of the input says how the drawing is cut into blocks, whether
// helpers run and whether the console is watched; the rest is the drawing.
// Every input is read with its node lines as they are and scaled by each
// factor of --scale. Any difference, in the console, the position file or
// the counts for the lost-dots hint (describe_difference), is a crash.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view drawing(reinterpret_cast<const char*>(data + 1), size - 1);
    const Chunking chunking = chosen_chunking(data[0], drawing.size());
    // On one thread, and, for one input in four (starting threads costs
    // more than the rest of a run), on two helper threads with batches of 1
    // to 64 bytes, so that batches end anywhere.
    const bool with_helpers = (data[0] & 3U) == 0;
    const LineThreads setups[] = {{0, LINE_BATCH_SIZE}, {2, std::size_t{data[0]} / 4 + 1}};
    // For half the inputs the console is watched, as a terminal is: the
    // reading then takes what each read brings without waiting for more.
    const ConsoleWatch watch =
        (data[0] & 4U) != 0 ? ConsoleWatch::WATCHED : ConsoleWatch::UNWATCHED;
    // The node lines as they are and scaled by every factor (--scale), each
    // against the plain reading that moves the point in the texts; the
    // helpers run at one factor that the first byte picks.
    const unsigned helpers_exponent = data[0] % (MOST_SCALE_EXPONENT + 1);
    for (unsigned exponent = 0; exponent <= MOST_SCALE_EXPONENT; ++exponent) {
        const ConversionOutput expected =
            expected_conversion(reference_extraction(drawing, exponent));
        const bool helpers_too = with_helpers && exponent == helpers_exponent;
        for (const LineThreads& threads : std::span(setups, helpers_too ? 2 : 1)) {
            const std::string difference = describe_difference(
                expected, convert_in_memory(drawing, chunking, "drawing.svg", DrawingReader::LINES,
                                            threads, watch, CircleWriting{exponent, true}));
            if (!difference.empty()) {
                std::fprintf(stderr,
                             "extraction differs (first byte %u, %zu helpers%s, scale 10^%u): %s\n",
                             data[0], threads.helper_threads,
                             watch == ConsoleWatch::WATCHED ? ", watched" : "", exponent,
                             difference.c_str());
                std::abort();
            }
        }
    }
    return 0;
}
