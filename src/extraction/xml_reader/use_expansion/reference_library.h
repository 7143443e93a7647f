#pragma once

#include "extraction/xml_reader/budget_allocator.h"
#include "extraction/xml_reader/use_expansion/element_log.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The elements a use can draw: every element with an id, recorded with
// everything inside it once, as it is read, so that a use plays it back
// whenever it is drawn. An element inside one already recorded is recorded
// with it. Its id and the offset where its range ends stay in its entry;
// the index from ids to entries is brought up to date only when an id is
// looked up, so a drawing without uses builds none. Of elements that share
// an id, the first counts. Elements with no id outside any recorded
// element cost nothing.
//
// The records are counted in the XML memory budget, within a share of it.
// When the next would not fit, recording stops for good: what was recorded
// to its end stays, the elements being recorded are given up, and any other
// id is UNRECORDED, never NOT_YET, since an element still to come would not
// be recorded either. The list of recorded elements open at once counts as
// open elements; start and end throw std::bad_alloc when the budget refuses
// it, as the collector's frames do.
class ReferenceLibrary {
  public:
    // What the library knows of an id.
    enum class Found {
        COMPLETE,    // recorded to its end: [begin, end) of the log
        OPEN,        // started and not yet ended: the element being read is inside it
        NOT_YET,     // no element has started with it
        UNRECORDED,  // recording stopped before the element with it was recorded to its end
        GIVEN_UP,    // no element has started with it, and the wait for one was given up
    };

    // The records may take `share` bytes of the budget in force.
    explicit ReferenceLibrary(std::size_t share)
        : share_(share), log_({MemoryHolder::RECORDS, share}) {}
    ReferenceLibrary(const ReferenceLibrary&) = delete;
    ReferenceLibrary& operator=(const ReferenceLibrary&) = delete;
    ~ReferenceLibrary();

    struct Target {
        Found found = Found::NOT_YET;
        ElementLog::Offset begin = 0;
        ElementLog::Offset end = 0;
    };

    // An element starts where `place` says (asked only if it is recorded);
    // returns its offset in the log if it is recorded.
    template <typename Place>
    std::optional<ElementLog::Offset> element_started(const SvgElement& element,
                                                      const Place& place) {
        if (full_ || (open_ == 0 && !element.value(SvgAttribute::ID))) {
            return std::nullopt;
        }
        return record_start(element, place.line(), place.column());
    }
    // The element last started ends. Returns its id if it had one: a view
    // valid until the library changes.
    std::optional<std::string_view> element_ended();

    // What the library holds for the id.
    Target find(std::string_view id);

    // True once recording has stopped.
    [[nodiscard]] bool full() const {
        return full_;
    }
    // The records' share of the budget.
    [[nodiscard]] std::size_t share() const {
        return share_;
    }
    // From now until wait_again, an id no element has started with is
    // GIVEN_UP: the uses still waiting for one are drawn without it.
    void give_up_waiting() {
        waiting_given_up_ = true;
    }
    void wait_again() {
        waiting_given_up_ = false;
    }

    [[nodiscard]] const ElementLog& log() const {
        return log_;
    }
    ElementLog& log() {
        return log_;
    }

  private:
    struct OpenId {
        std::uint64_t depth;  // open_ when it started
        ElementLog::Offset at;
    };

    std::optional<ElementLog::Offset> record_start(const SvgElement& element, std::uint64_t line,
                                                   std::uint64_t column);
    void stop_recording();
    void index_new_entries();

    std::size_t share_;
    ElementLog log_;
    bool full_ = false;
    bool waiting_given_up_ = false;
    // Once recording has stopped: the log's end then, or where the first
    // entry that the index had no room for starts; entries from here on are
    // given up.
    ElementLog::Offset kept_end_ = 0;
    std::vector<OpenId, BudgetAllocator<OpenId, MemoryHolder::OPEN_ELEMENTS>> open_ids_;
    std::uint64_t open_ = 0;  // recorded elements open at once
    // Looks ids up by a view, without making a string of each.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const {
            return std::hash<std::string_view>{}(id);
        }
    };

    std::unordered_map<std::string, ElementLog::Offset, IdHash, std::equal_to<>> index_;
    ElementLog::Offset indexed_ = 0;  // the index holds the ids of the log up to here
    std::size_t index_counted_ = 0;   // what the budget counts for the index
};
