/*
 * Runs the program's conversion with its source, console, notes and position file all in memory,
 * and works out from a separate reading what that run should have written. convert_in_memory wraps
 * the drawing in a source for convert_source, which gathers the outcome in a ConversionOutput.
 * expected_conversion fills the same structure from an ExtractionResult without converting
 * anything, and describe_difference compares the two, an empty string meaning that it found no
 * difference.
 */
#include "support/in_memory_conversion.h"

#include <algorithm>
#include <sstream>

namespace {

// The header is spelled out here and not taken from the program, so a change in what the program
// writes shows as a difference.
const std::string HEADER_BEFORE_COUNT =
    "NAME: output\r\nCOMMENT: TSP art\r\nTYPE: TSP\r\nDIMENSION: ";
const std::string HEADER_AFTER_COUNT = "\r\nEDGE_WEIGHT_TYPE: EUC_2D\r\nNODE_COORD_SECTION\r\n";

// Where two texts first differ, with a little of each from there.
std::string first_difference(std::string_view what, const std::string& expected,
                             const std::string& actual) {
    if (expected == actual) {
        return "";
    }
    // This form stops at the end of the shorter text, so when one text is the beginning of the
    // other, the mismatch lies at the shorter one's length.
    const auto mismatch =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto at = static_cast<std::size_t>(mismatch.first - expected.begin());
    // The excerpt starts up to 20 bytes early: a difference at byte 50 shows bytes 30 to 89, one
    // at byte 5 starts from 0. As from never exceeds at, it lies within both texts and substr
    // cannot throw.
    const std::size_t from = at > 20 ? at - 20 : 0;
    std::ostringstream difference;
    difference << what << " differs from byte " << at << ": expected \""
               << expected.substr(from, 60) << "\", got \"" << actual.substr(from, 60) << "\"";
    return difference.str();
}

// The counts of the lost-dots hint in a line.
std::string hint_counts(const LineHintCounts& counts) {
    std::ostringstream text;
    text << counts.transformed << " transformed, " << counts.grouped << " grouped, "
         << counts.with_units << " with units, " << counts.several << " several, "
         << counts.unknown_elements << " unknown elements, " << counts.hidden << " hidden, "
         << counts.hidden_grouped << " in hidden groups, " << counts.defined << " defined, "
         << counts.uses << " uses";
    return text.str();
}

// How two conversions' counts for the hint differ; empty when they agree.
std::string hint_difference(const LineHintCounts& expected, const LineHintCounts& actual) {
    // The texts stand in for the counts, so a count that hint_counts leaves out is not compared.
    const std::string expected_text = hint_counts(expected);
    const std::string actual_text = hint_counts(actual);
    if (expected_text == actual_text) {
        return "";
    }
    return "hint counts differ: expected " + expected_text + ", got " + actual_text;
}

}  // namespace

ConversionOutput convert_in_memory(std::string_view drawing, const Chunking& chunking,
                                   std::string_view name, DrawingReader reader, LineThreads threads,
                                   ConsoleWatch watch, const CircleWriting& writing) {
    MemorySource source(drawing, chunking);
    return convert_source(source, name, reader, threads, watch, writing);
}

ConversionOutput convert_source(ByteSource& source, std::string_view name, DrawingReader reader,
                                LineThreads threads, ConsoleWatch watch,
                                const CircleWriting& writing) {
    // A small console buffer, so that its deliveries fall anywhere.
    MemoryConsole console(4096, watch);
    MemoryNotes notes;
    MemoryTarget target;
    ConversionOutput output;
    output.result =
        convert_drawing({name, source, reader, threads.helper_threads, threads.batch_size, writing},
                        console, notes, target);
    // The text member holds just what has been delivered, so the flush must come before the copy,
    // or the end of the console text could be missing.
    console.flush();
    output.console = console.text;
    output.positions = target.bytes;
    output.committed = target.committed;
    output.notes = notes.lines;
    return output;
}

ConversionOutput expected_conversion(const ExtractionResult& reading, std::string_view name,
                                     bool progress_lines) {
    ConversionOutput output;
    output.console = " file: " + std::string(name) + "\n";
    std::int64_t accepted = 0;
    // An event that is not accepted writes its line even when progress_lines is false; the flag
    // drops just the lines of accepted positions.
    for (const ExtractionEvent& event : reading.events) {
        if (!event.accepted) {
            output.console += " unknown position...\n";
        } else if (progress_lines) {
            output.console += event.progress_line;
        }
        accepted += event.accepted ? 1 : 0;
    }
    output.console += " number of positions: " + std::to_string(accepted) + "                  \n";
    std::string count = std::to_string(accepted);
    // Pads the count with spaces to at least 7 characters, so 42 gets five of them. Taking the
    // larger size keeps resize from cutting a count such as 12345678.
    count.resize(std::max<std::size_t>(count.size(), 7), ' ');
    output.positions =
        HEADER_BEFORE_COUNT + count + HEADER_AFTER_COUNT + reading.node_lines + "EOF";
    output.committed = true;
    output.result.position_count = accepted;
    output.result.unknown_count = static_cast<std::int64_t>(reading.events.size()) - accepted;
    output.result.cut_count = static_cast<std::int64_t>(reading.cut_pieces);
    output.result.line_hints = reading.hints;
    return output;
}

std::string describe_difference(const ConversionOutput& expected, const ConversionOutput& actual) {
    // The texts come first because they show where the outputs part, while the counts further down
    // give just totals. Notes are not compared.
    if (std::string text = first_difference("console", expected.console, actual.console);
        !text.empty()) {
        return text;
    }
    if (std::string text = first_difference("positions.tsp", expected.positions, actual.positions);
        !text.empty()) {
        return text;
    }
    if (std::string text = hint_difference(expected.result.line_hints, actual.result.line_hints);
        !text.empty()) {
        return text;
    }
    if (expected.committed != actual.committed || expected.result.status != actual.result.status ||
        expected.result.position_count != actual.result.position_count ||
        expected.result.unknown_count != actual.result.unknown_count ||
        expected.result.cut_count != actual.result.cut_count) {
        std::ostringstream difference;
        difference << "result differs: expected " << expected.result.position_count << " nodes, "
                   << expected.result.unknown_count << " unknown, got "
                   << actual.result.position_count << " nodes, " << actual.result.unknown_count
                   << " unknown, " << actual.result.cut_count << " cut (expected "
                   << expected.result.cut_count << "; status "
                   << static_cast<int>(actual.result.status) << ", committed " << actual.committed
                   << ")";
        return difference.str();
    }
    return "";
}
