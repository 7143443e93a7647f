#pragma once

#include "extraction/shared/left_out_circles.h"
#include "extraction/xml_reader/circle_collector.h"
#include "extraction/xml_reader/element_place.h"
#include "extraction/xml_reader/finite_circle_filter.h"
#include "extraction/xml_reader/left_out/left_out_tally.h"
#include "extraction/xml_reader/use_expansion/playback_limits.h"
#include "extraction/xml_reader/use_expansion/reference_library.h"
#include "extraction/xml_reader/use_expansion/use_player.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The elements of a drawing as the parser reports them, drawn in document
// order with every use in its place:
// - every element with an id is recorded in the library, for the uses
//   that draw them;
// - a use that refers to an element not read yet holds the drawing: from
//   it on, every element goes into the library's log, and that part is
//   drawn from there as soon as every element it awaits has been read to
//   its end, or when the drawing ends; what is held is the drawing's own
//   text, compacted, never what its uses would draw.
// The log keeps what memory cannot hold in a temporary file, so no use
// draws nothing for lack of room. Every circle, read or played back,
// reaches the handler through the check that keeps endless values out
// (finite_circle_filter.h). Every call may throw SpillFailure, and
// std::bad_alloc when the XML memory budget refuses what it needs.
class DrawingEvents {
  public:
    // `language` is the reader's, for switch elements.
    DrawingEvents(std::string_view drawing_name, XmlCircleHandler& handler,
                  const PlaybackLimits& limits, std::string_view language);
    DrawingEvents(const DrawingEvents&) = delete;
    DrawingEvents& operator=(const DrawingEvents&) = delete;

    // An element starts: its name and attributes as expat gives them.
    DrawStep start_element(const char* name, const char* const* attributes,
                           const ElementPlace& place);
    // The element last started and not yet ended ends.
    DrawStep end_element();
    // The drawing has ended, well-formed: what is still held is drawn.
    DrawStep finish();

    // For a refusal: its text and the place of the use that went beyond
    // the bound.
    [[nodiscard]] std::string refusal_text() const {
        return playback_refusal_text(player_.limit());
    }
    [[nodiscard]] std::uint64_t refusal_line() const {
        return player_.refusal_line();
    }
    [[nodiscard]] std::uint64_t refusal_column() const {
        return player_.refusal_column();
    }

    // The circles left out so far, by why.
    [[nodiscard]] LeftOutCircles left_out() const {
        return tally_.totals();
    }

  private:
    std::optional<std::string_view> not_read_yet(const SvgElement& use);
    DrawStep draw(const SvgElement& element, const ElementPlace& place,
                  std::optional<ElementLog::Offset> offset);
    DrawStep draw_held();

    RelayedPlace drawn_place_;
    FiniteCircleFilter finite_;
    ReferenceLibrary library_;
    LeftOutTally tally_;
    CircleCollector collector_;
    UsePlayer player_;
    ElementLog::Buffer buffer_;                    // the held entry being drawn
    std::optional<ElementLog::Offset> held_from_;  // while the drawing is held: where
};
