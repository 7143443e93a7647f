#pragma once

#include "extraction/xml_reader/xml_drawing.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the XML reader reported for a drawing, event by event: "circle CX CY
// R" with the doubles in their shortest exact text, "unknown", or
// "note TEXT"; and how the read ended.
struct XmlReading {
    std::vector<std::string> events;
    XmlOutcome outcome;
};

// A handler that writes down every event.
class RecordingHandler final : public XmlCircleHandler {
  public:
    explicit RecordingHandler(std::vector<std::string>& events, std::size_t stop_after = ~0U)
        : events_(events), stop_after_(stop_after) {}

    bool circle(double cx, double cy, double r) override;
    bool unknown_circle() override;
    void note(std::string_view line) override;

  private:
    bool more_wanted();

    std::vector<std::string>& events_;
    std::size_t stop_after_;  // circles and unknown ones, then false
    std::size_t calls_ = 0;
};

// The text of a circle event, as RecordingHandler writes it.
std::string circle_event(double cx, double cy, double r);

// Reads the drawing, named "drawing.svg" in notes, handed out in reads of
// these sizes (see MemorySource).
XmlReading read_xml_text(std::string_view drawing, const std::vector<std::size_t>& sizes = {65536},
                         std::size_t memory_limit = XML_MEMORY_LIMIT,
                         const PlaybackLimits& limits = {});
