/*
 * Runs the XML reader over a drawing held in memory and writes each callback down as one string,
 * so that tests can compare whole sequences of events.
 */
#include "support/xml_reading.h"

#include "support/memory_io.h"

#include <array>
#include <charconv>

namespace {

void append_double(std::string& text, double value) {
    // The shortest exact text of a double takes at most 24 characters, so 32 bytes hold it.
    std::array<char, 32> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

}  // namespace

std::string circle_event(double cx, double cy, double r) {
    std::string text = "circle ";
    append_double(text, cx);
    text += ' ';
    append_double(text, cy);
    text += ' ';
    append_double(text, r);
    return text;
}

bool RecordingHandler::circle(double cx, double cy, double r) {
    events_.push_back(circle_event(cx, cy, r));
    return more_wanted();
}

bool RecordingHandler::unknown_circle() {
    events_.emplace_back("unknown");
    return more_wanted();
}

void RecordingHandler::note(std::string_view line) {
    events_.push_back("note " + std::string(line));
}

bool RecordingHandler::more_wanted() {
    // The event that reaches the limit is still recorded: with stop_after_ at 2, the second call
    // returns false. Notes are not counted.
    return ++calls_ < stop_after_;
}

XmlReading read_xml_text(std::string_view drawing, const std::vector<std::size_t>& sizes,
                         std::size_t memory_limit, const PlaybackLimits& limits) {
    XmlReading reading;
    MemorySource source(drawing, sizes);
    RecordingHandler handler(reading.events);
    reading.outcome = read_xml_drawing(source, "drawing.svg", handler, memory_limit, limits);
    return reading;
}
