#pragma once

#include "extraction/shared/left_out_circles.h"
#include "extraction/xml_reader/circle_collector.h"
#include "extraction/xml_reader/element_place.h"
#include "extraction/xml_reader/finite_circle_filter.h"
#include "extraction/xml_reader/left_out/left_out_tally.h"
#include "extraction/xml_reader/use_expansion/playback_shares.h"
#include "extraction/xml_reader/use_expansion/reference_library.h"
#include "extraction/xml_reader/use_expansion/use_player.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

// The elements of a drawing as the parser reports them, drawn in document
// order with every use in its place:
// - every element with an id is recorded in the library, for the uses
//   that draw it;
// - a use that refers to an element not read yet holds everything that
//   follows it in a log of held events, drawn as soon as every element the
//   held part refers to has been read to its end, or when the drawing
//   ends; what is held is the drawing's own text, compacted, never what
//   its uses would draw.
// Records and held events each take at most their share of the XML memory
// budget (playback_shares.h): beyond it, recording stops, or the wait for
// the elements further on is given up and what was held is drawn at once.
// Every circle, read or played back, reaches the handler through the check
// that keeps endless values out (finite_circle_filter.h).
class DrawingEvents {
  public:
    DrawingEvents(std::string_view drawing_name, XmlCircleHandler& handler,
                  const PlaybackShares& shares = {});
    DrawingEvents(const DrawingEvents&) = delete;
    DrawingEvents& operator=(const DrawingEvents&) = delete;
    ~DrawingEvents();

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
        return playback_refusal_text(elements_read_);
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
    bool wait_for_target(const SvgElement& element);
    bool hold_start(const SvgElement& element, const ElementPlace& place,
                    std::optional<ElementLog::Offset> library_offset);
    DrawStep stop_holding();
    DrawStep draw(const SvgElement& element, const ElementPlace& place,
                  std::optional<ElementLog::Offset> library_offset);
    DrawStep draw_held();

    RelayedPlace drawn_place_;
    FiniteCircleFilter finite_;
    ReferenceLibrary library_;
    LeftOutTally tally_;
    CircleCollector collector_;
    UsePlayer player_;
    std::size_t held_share_;
    ElementLog held_;
    bool holding_ = false;
    std::unordered_set<std::string> awaited_;  // ids the held part refers to, not yet complete
    std::size_t awaited_counted_ = 0;          // what the budget counts for them
    std::uint64_t elements_read_ = 0;
};
