#include "support/common_drawing.h"
#include "support/in_memory_conversion.h"
#include "support/memory_io.h"
#include "support/xml_reading.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// The XML reader on any bytes: it must never crash, and what it reports
// (circles, notes, the outcome and the circles left out, uses played back
// and held included) must not depend on where its reads end; a reference
// bomb is refused within a small playback bound, so every input ends soon. The same bytes also
// choose a drawing of the form that both readers read the same way, which the XML reader must read
// as the default reader does. The first byte of the input says how the drawing is cut into reads;
// the rest is the drawing.

namespace {

[[noreturn]] void report(std::uint8_t selector, const char* what, const std::string& detail) {
    std::fprintf(stderr, "xml reader (first byte %u): %s: %s\n", selector, what, detail.c_str());
    std::abort();
}

// A reference bomb is refused after this many elements played, not the
// program's millions, so that every input ends fast.
constexpr std::uint64_t FUZZ_PLAYED_LIMIT = 100'000;

XmlReading read_fuzzed(std::string_view drawing, const std::vector<std::size_t>& sizes) {
    PlaybackLimits limits;
    limits.played = FUZZ_PLAYED_LIMIT;
    return read_xml_text(drawing, sizes, XML_MEMORY_LIMIT, limits);
}

// The reading in one read against the reading in the chosen reads.
void check_block_size_invariance(std::string_view drawing, std::uint8_t selector) {
    const XmlReading whole = read_fuzzed(drawing, {drawing.size() + 1});
    const XmlReading cut = read_fuzzed(drawing, chosen_chunking(selector, drawing.size()));
    if (whole.events != cut.events) {
        report(
            selector, "the events depend on the reads",
            std::to_string(whole.events.size()) + " against " + std::to_string(cut.events.size()));
    }
    const XmlOutcome& a = whole.outcome;
    const XmlOutcome& b = cut.outcome;
    if (a.status != b.status || a.message != b.message || a.line != b.line ||
        a.column != b.column || a.left_out.counts != b.left_out.counts) {
        report(selector, "the outcome depends on the reads", a.message + " against " + b.message);
    }
}

// The conversion with the default reader against the conversion with the
// XML reader, console and position file, on a drawing of the common form.
void check_agreement(std::string_view choices, std::uint8_t selector) {
    const std::string drawing = common_form_drawing(choices);
    const ConversionOutput lines = convert_in_memory(drawing, {drawing.size() + 1});
    const ConversionOutput xml = convert_in_memory(
        drawing, chosen_chunking(selector, drawing.size()), "drawing.svg", DrawingReader::XML);
    const std::string difference = describe_difference(lines, xml);
    if (!difference.empty() || !xml.notes.empty()) {
        report(selector, "the readers differ", difference + "\n" + drawing);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    check_block_size_invariance(rest, data[0]);
    check_agreement(rest, data[0]);
    return 0;
}
