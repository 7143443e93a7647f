#pragma once

#include "extraction/xml_reader/use_expansion/element_log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The elements a use can draw: every element with an id, recorded with
// everything inside it once, as it is read, so that a use plays it back
// whenever it is drawn. An element inside one already recorded adds only
// its id, the offsets of its part of the record. Of elements that share an
// id, the first counts. Elements with no id outside any recorded element
// cost nothing.
class ReferenceLibrary {
  public:
    // What the library knows of an id.
    enum class Found {
        COMPLETE,  // recorded to its end: [begin, end) of the log
        OPEN,      // started and not yet ended: the element being read is inside it
        NOT_YET,   // no element has started with it
    };

    struct Target {
        Found found = Found::NOT_YET;
        ElementLog::Offset begin = 0;
        ElementLog::Offset end = 0;
    };

    // An element starts where `line` and `column` (asked only if it is
    // recorded) say; returns its offset in the log if it is recorded.
    template <typename Place>
    std::optional<ElementLog::Offset> element_started(const SvgElement& element,
                                                      const Place& place) {
        if (open_ == 0 && !is_new_id(element)) {
            return std::nullopt;
        }
        return record_start(element, place.line(), place.column());
    }
    // The element last started ends. Returns the id it completes, if any:
    // a view valid until the library changes.
    std::optional<std::string_view> element_ended();

    [[nodiscard]] Target find(std::string_view id) const;

    [[nodiscard]] const ElementLog& log() const {
        return log_;
    }
    ElementLog& log() {
        return log_;
    }

  private:
    struct Range {
        ElementLog::Offset begin = 0;
        std::optional<ElementLog::Offset> end;  // none while open
    };
    struct OpenId {
        std::uint64_t depth;  // open_ when it started
        const std::string* id;
        Range* range;
    };

    [[nodiscard]] bool is_new_id(const SvgElement& element) const;
    ElementLog::Offset record_start(const SvgElement& element, std::uint64_t line,
                                    std::uint64_t column);

    ElementLog log_;
    std::unordered_map<std::string, Range> ranges_;
    std::vector<OpenId> open_ids_;
    std::uint64_t open_ = 0;  // recorded elements open at once
};
