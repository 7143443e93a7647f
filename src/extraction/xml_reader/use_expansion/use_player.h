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
    REFUSED,  // uses drew more elements than the bound allows
};

// The note that refuses a drawing whose uses went beyond `limit` elements.
std::string playback_refusal_text(std::uint64_t limit);

// Plays back, in the place of a use, the element it refers to with
// everything inside it, from the library's record, through the collector;
// a use met there is played back in turn. The playback keeps its own
// stack, so uses nested however deep take no stack of the machine. A use
// whose reference leaves the drawing, names no element, or leads back into
// an element that holds the use itself (a cycle, through any number of
// uses) gives a note and draws nothing. Every element played counts
// against `limit`, for the whole drawing.
class UsePlayer {
  public:
    UsePlayer(ReferenceLibrary& library, CircleCollector& collector, std::uint64_t limit)
        : library_(library), collector_(collector), limit_(limit) {}

    // Draws the use after the collector returned DRAW_USE for it. The use
    // stands at `use_offset` in the log if it is there.
    DrawStep draw_use(const SvgElement& use, const ElementPlace& place,
                      std::optional<ElementLog::Offset> use_offset);

    // For a refusal: where the use stands whose playback went beyond the
    // bound.
    [[nodiscard]] std::uint64_t refusal_line() const {
        return refusal_line_;
    }
    [[nodiscard]] std::uint64_t refusal_column() const {
        return refusal_column_;
    }
    [[nodiscard]] std::uint64_t limit() const {
        return limit_;
    }

  private:
    using Text = std::basic_string<char, std::char_traits<char>,
                                   BudgetAllocator<char, MemoryHolder::OPEN_ELEMENTS>>;
    // A use's width or height, kept while its target plays.
    struct Size {
        bool given = false;
        Text text;
    };
    struct Cursor {
        ElementLog::Offset at;
        ElementLog::Offset begin;
        ElementLog::Offset end;
        std::optional<ElementLog::Offset> use;  // the use being played, if in the log
        Size width;
        Size height;
    };

    bool push_target(const SvgElement& use, const ElementPlace& place,
                     std::optional<ElementLog::Offset> use_offset);
    void note(const ElementPlace& place, std::string_view href, std::string_view text);
    void pop_cursor();
    [[nodiscard]] bool is_cycle(ElementLog::Offset begin, ElementLog::Offset end,
                                std::optional<ElementLog::Offset> use_offset) const;
    DrawStep stop(DrawStep step);

    ReferenceLibrary& library_;
    CircleCollector& collector_;
    std::uint64_t limit_;
    ElementLog::Buffer buffer_;  // the entry being played
    // Both grow with the depth of uses being played, and count as open
    // elements in the XML memory budget: draw_use throws std::bad_alloc
    // when it refuses them.
    std::vector<Cursor, BudgetAllocator<Cursor, MemoryHolder::OPEN_ELEMENTS>> cursors_;
    std::multiset<ElementLog::Offset, std::less<>,
                  BudgetAllocator<ElementLog::Offset, MemoryHolder::OPEN_ELEMENTS>>
        playing_;               // the uses in the log being played
    std::uint64_t played_ = 0;  // elements played back in this drawing
    std::uint64_t refusal_line_ = 0;
    std::uint64_t refusal_column_ = 0;
};
