#include "extraction/drawing_sources/gzip/gzip_source.h"
#include "support/gzip_compression.h"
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
// factor of --scale. For one input in two (bit 3 of the first byte) the
// drawing is also compressed with gzip, at a level the first byte picks,
// and read through GzipSource in the same blocks: it must read as the
// drawing itself, and, cut short anywhere after its magic, fail to read
// (unless it holds a 0x1A, where reading ends).
// Any difference, in the console, the position file or the counts for the
// lost-dots hint (describe_difference), is a crash.

namespace {

[[noreturn]] void report(const char* what, std::uint8_t first, const std::string& difference) {
    std::fprintf(stderr, "%s (first byte %u): %s\n", what, first, difference.c_str());
    std::abort();
}

// The drawing as it is, unless it starts with the magic, and compressed,
// whole and cut short, through GzipSource, against its plain reading.
void check_compressed(std::string_view drawing, std::uint8_t first, const Chunking& chunking,
                      const LineThreads& threads, const ConversionOutput& expected) {
    if (!drawing.starts_with("\x1f\x8b")) {
        MemorySource stored(drawing, chunking);
        GzipSource source(stored);
        const std::string difference = describe_difference(
            expected, convert_source(source, "drawing.svg", DrawingReader::LINES, threads));
        if (!difference.empty()) {
            report("a plain drawing read through GzipSource differs", first, difference);
        }
    }
    const std::string compressed = gzip_member(drawing, first / 16 % 10);
    {
        MemorySource stored(compressed, chunking);
        GzipSource source(stored);
        const std::string difference = describe_difference(
            expected, convert_source(source, "drawing.svg", DrawingReader::LINES, threads));
        if (!difference.empty()) {
            report("compressed extraction differs", first, difference);
        }
    }
    // A drawing ends at its first 0x1A, and its reading with it: the rest
    // of the stream, cut or not, is never read.
    if (drawing.find('\x1a') != std::string_view::npos) {
        return;
    }
    const std::size_t cut = 2 + drawing.size() % (compressed.size() - 2);
    MemorySource stored(std::string_view(compressed).substr(0, cut), chunking);
    GzipSource source(stored);
    const ConversionOutput output =
        convert_source(source, "drawing.svg", DrawingReader::LINES, threads);
    if (output.result.status != ConversionStatus::READ_FAILED || output.committed ||
        output.result.read_failure != "unexpected end of the compressed data") {
        report("a truncated stream was not a failed read", first, output.result.read_failure);
    }
}

}  // namespace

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
            if ((data[0] & 8U) != 0 && exponent == 0) {
                check_compressed(drawing, data[0], chunking, threads, expected);
            }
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
