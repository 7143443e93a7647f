/*
 * Compares two readings of a drawing and describes the first difference as text, an empty text
 * meaning none was found. Events are compared first, then their number, then the node lines, and
 * each stage relies on the earlier ones having agreed.
 */
#include "support/extraction_result.h"

#include <bit>
#include <cstdint>
#include <sstream>

namespace {

// Stricter than ==: 0.0 and -0.0 differ here, while a NaN equals a NaN of the same bits.
bool same_bits(double left, double right) {
    return std::bit_cast<std::uint64_t>(left) == std::bit_cast<std::uint64_t>(right);
}

// The event as a line of text, values written exactly.
std::string event_text(const ExtractionEvent& event) {
    if (!event.accepted) {
        return "unknown position";
    }
    std::ostringstream text;
    // Seventeen significant digits tell any two different doubles apart, so values that differ in
    // one bit also print differently.
    text.precision(17);
    text << "circle cx=" << event.cx << " cy=" << event.cy << " r=" << event.r << " progress=\""
         << event.progress_line << "\"";
    return text.str();
}

bool same_event(const ExtractionEvent& left, const ExtractionEvent& right) {
    if (left.accepted != right.accepted) {
        return false;
    }
    // Two refused events are equal whatever their other fields hold.
    return !left.accepted ||
           (same_bits(left.cx, right.cx) && same_bits(left.cy, right.cy) &&
            same_bits(left.r, right.r) && left.progress_line == right.progress_line);
}

}  // namespace

std::string describe_difference(const ExtractionResult& expected, const ExtractionResult& actual) {
    std::ostringstream difference;
    const std::size_t common = std::min(expected.events.size(), actual.events.size());
    for (std::size_t index = 0; index < common; ++index) {
        if (!same_event(expected.events[index], actual.events[index])) {
            difference << "event " << index << ": expected " << event_text(expected.events[index])
                       << ", got " << event_text(actual.events[index]);
            return difference.str();
        }
    }
    if (expected.events.size() != actual.events.size()) {
        difference << "expected " << expected.events.size() << " events, got "
                   << actual.events.size();
        return difference.str();
    }
    if (expected.node_lines != actual.node_lines) {
        // When one text is the start of the other, the loop stops at the shorter length, where
        // substr gives an empty string and does not throw.
        std::size_t at = 0;
        while (at < expected.node_lines.size() && at < actual.node_lines.size() &&
               expected.node_lines[at] == actual.node_lines[at]) {
            ++at;
        }
        difference << "node lines differ from byte " << at << ": expected \""
                   << expected.node_lines.substr(at, 40) << "\", got \""
                   << actual.node_lines.substr(at, 40) << "\"";
    }
    return difference.str();
}
