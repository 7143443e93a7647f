#pragma once

#include "extraction/xml_reader/svg_elements/svg_element.h"

#include <cstdint>
#include <optional>
#include <string>

// A compact record of elements as they started and ended, to be played
// back later: for each start its kind, whether it is hidden, where it
// stands in the drawing, the values of its SvgElement attributes (its id
// left out) and, in a log of held events, where the same element stands in
// the library of referable elements; for each end one byte. Entries are
// found by their offset, which stays valid as the log grows.
class ElementLog {
  public:
    using Offset = std::uint64_t;

    struct Entry {
        bool is_end = false;
        SvgElement element;        // for a start; views into the log
        std::uint64_t line = 0;    // where the element starts
        std::uint64_t column = 0;  // counted from 1
        std::optional<Offset> library_offset;
        Offset next = 0;  // the offset of the entry after it
    };

    // Appends an element's start; returns its offset.
    Offset append_start(const SvgElement& element, std::uint64_t line, std::uint64_t column,
                        std::optional<Offset> library_offset = std::nullopt);
    // Appends the end of the element last started and not yet ended.
    void append_end();

    // The entry at this offset, which append_start or append_end returned
    // or an entry's `next` gave. Its views are valid until the log grows.
    [[nodiscard]] Entry read(Offset at) const;

    // One byte of marks kept with every start, 0 until set.
    [[nodiscard]] std::uint8_t marks(Offset at) const;
    void set_marks(Offset at, std::uint8_t marks);

    // The offset the next entry will have.
    [[nodiscard]] Offset size() const {
        return bytes_.size();
    }
    [[nodiscard]] bool empty() const {
        return bytes_.empty();
    }
    void clear() {
        bytes_.clear();
    }

  private:
    void append_number(std::uint64_t number);
    std::uint64_t read_number(Offset& at) const;

    std::string bytes_;
};
