#pragma once

#include "extraction/xml_reader/budget_allocator.h"
#include "extraction/xml_reader/circle_collector.h"
#include "extraction/xml_reader/left_out/left_out_tally.h"
#include "extraction/xml_reader/use_expansion/reference_library.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// How drawing an element ended.
enum class DrawStep {
    GO_ON,
    STOPPED,  // the handler asked to stop
    REFUSED,  // uses played back more elements than the bound allows
};

// The note that refuses a drawing of `elements_read` elements whose uses
// went beyond the bound.
std::string playback_refusal_text(std::uint64_t elements_read);

// Plays back, in the place of a use, the element it refers to with
// everything inside it, from the library's record, through the collector;
// a use met there is played back in turn. The playback keeps its own
// stack, so uses nested however deep take no stack of the machine. A use
// whose reference leaves the drawing, names no element, or leads back into
// an element that holds the use itself (a cycle, through any number of
// uses) gives a note and draws nothing. So does a use of an element beyond
// what the library could record, or whose wait was given up when the held
// events outgrew `held_share` bytes; the tally counts such uses.
class UsePlayer {
  public:
    UsePlayer(ReferenceLibrary& library, CircleCollector& collector, LeftOutTally& tally,
              std::size_t held_share)
        : library_(library), collector_(collector), tally_(tally), held_share_(held_share) {}

    // Draws the use after the collector returned DRAW_USE for it, at most
    // up to the bound of a drawing of `elements_read` elements.
    DrawStep draw_use(const SvgElement& use, const ElementPlace& place,
                      std::optional<ElementLog::Offset> use_offset, std::uint64_t elements_read);

    // For a refusal: where the use stands whose playback went beyond the
    // bound.
    [[nodiscard]] std::uint64_t refusal_line() const {
        return refusal_line_;
    }
    [[nodiscard]] std::uint64_t refusal_column() const {
        return refusal_column_;
    }

  private:
    struct Cursor {
        ElementLog::Offset at;
        ElementLog::Offset begin;
        ElementLog::Offset end;
        std::optional<ElementLog::Offset> use;  // the use being played, if recorded
        UseSizes sizes;
    };

    bool push_target(const SvgElement& use, const ElementPlace& place,
                     std::optional<ElementLog::Offset> use_offset);
    void note(const ElementPlace& place, std::string_view href, std::string_view text);
    void pop_cursor();
    [[nodiscard]] bool is_cycle(ElementLog::Offset begin, ElementLog::Offset end,
                                std::optional<ElementLog::Offset> use_offset) const;

    ReferenceLibrary& library_;
    CircleCollector& collector_;
    LeftOutTally& tally_;
    std::size_t held_share_;
    // Both grow with the depth of uses being played, and count as open
    // elements in the XML memory budget: draw_use throws std::bad_alloc
    // when it refuses them.
    std::vector<Cursor, BudgetAllocator<Cursor, MemoryHolder::OPEN_ELEMENTS>> cursors_;
    std::multiset<ElementLog::Offset, std::less<>,
                  BudgetAllocator<ElementLog::Offset, MemoryHolder::OPEN_ELEMENTS>>
        playing_;               // the recorded uses being played
    std::uint64_t played_ = 0;  // elements played back in this drawing
    std::uint64_t refusal_line_ = 0;
    std::uint64_t refusal_column_ = 0;
};
