#pragma once

#include "extraction/xml_reader/budget_allocator.h"
#include "extraction/xml_reader/element_place.h"
#include "extraction/xml_reader/use_expansion/element_log.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The elements a use can draw, and what waits for them. Every element with
// an id is recorded in the log with everything inside it, as it is read, so
// that a use plays it back whenever it is drawn; while the drawing is held
// (after a use of an element not read yet), every element goes into the
// same log, in document order. Of elements that share an id, the first
// counts.
//
// The index from ids to entries is a fixed table of buckets in memory, each
// the offset of the last entry whose key falls into it; every entry with a
// key links to the one before it of its bucket, so a look-up walks the
// bucket's chain through the log. An id that a use awaits gets a mark in
// the log too, so neither the index nor what is awaited grows memory with
// the drawing. The list of recorded elements open at once counts as open
// elements, and throws std::bad_alloc when the budget refuses it.
class ReferenceLibrary {
  public:
    using Offset = ElementLog::Offset;

    // What the library knows of an id.
    enum class Found {
        COMPLETE,  // recorded to its end: [begin, end) of the log
        OPEN,      // started and not yet ended: the element being read is inside it
        NOT_YET,   // no element has started with it, and no use awaits it
        AWAITED,   // no element has started with it, and a use awaits it
    };
    struct Target {
        Found found = Found::NOT_YET;
        Offset begin = 0;
        Offset end = 0;
    };

    explicit ReferenceLibrary(const PlaybackLimits& limits) : log_(limits) {}

    // An element starts where `place` says. It goes into the log when it has
    // an id, is inside a recorded element, or the drawing is `holding`;
    // returns its offset then.
    std::optional<Offset> element_started(const SvgElement& element, const ElementPlace& place,
                                          bool holding);
    // The element last started ends; its end goes into the log when it is
    // recorded or the drawing is `holding`.
    void element_ended(bool holding);

    // What the library holds for the id.
    Target find(std::string_view id);
    // A use awaits the id, which find() gave as NOT_YET.
    void await(std::string_view id);
    // How many awaited ids have no element ended yet.
    [[nodiscard]] std::uint64_t awaited() const {
        return awaited_;
    }

    ElementLog& log() {
        return log_;
    }

  private:
    struct OpenId {
        std::uint64_t depth;  // recording_ when it started
        Offset at;
        bool awaited;  // the first element with an id that a use awaits
    };
    static constexpr std::size_t BUCKETS = std::size_t{1} << 17U;
    static constexpr std::size_t AWAITED_BITS = std::size_t{1} << 16U;

    std::size_t& head_of(std::string_view id);
    [[nodiscard]] bool may_be_awaited(std::string_view id) const;

    ElementLog log_;
    ElementLog::Buffer buffer_;  // the entry a look-up reads
    // For each bucket, the offset of its last entry plus one; 0 for none.
    // Made with the first id.
    std::vector<std::size_t, BudgetAllocator<std::size_t, MemoryHolder::USE_INDEX>> heads_;
    // A bit for each hash of the ids awaited so far: none set, no look-up.
    std::array<std::uint64_t, AWAITED_BITS / 64> awaited_bits_{};
    std::vector<OpenId, BudgetAllocator<OpenId, MemoryHolder::OPEN_ELEMENTS>> open_ids_;
    std::uint64_t recording_ = 0;  // recorded elements open at once
    std::uint64_t awaited_ = 0;
};
