#pragma once

#include "extraction/xml_reader/svg_elements/svg_element.h"

#include <cstdint>
#include <optional>
#include <string>

// A compact record of elements as they started and ended, to be played
// back later: for each start its kind, whether it is hidden, where it
// stands in the drawing and the values of its SvgElement attributes (its
// id only where asked, with room for the offset where the element ends),
// or, in a log of held events, only its offset when the library of
// referable elements holds it; for each end one byte. Entries are found by their
// offset, which stays valid as the log grows.
class ElementLog {
  public:
    using Offset = std::uint64_t;

    struct Entry {
        bool is_end = false;
        bool is_reference = false;             // stands for the library's entry at library_offset
        SvgElement element;                    // for a start; views into the log
        std::uint64_t line = 0;                // where the element starts
        std::uint64_t column = 0;              // counted from 1
        std::optional<Offset> library_offset;  // of a reference
        bool has_end = false;                  // kept with its id: `end` can be set
        Offset end = 0;                        // where its range ends; 0 until set
        Offset next = 0;                       // the offset of the entry after it
    };

    // Appends an element's start; returns its offset. With `keep_id`, an
    // element with an id keeps it, and room for set_end.
    Offset append_start(const SvgElement& element, std::uint64_t line, std::uint64_t column,
                        bool keep_id = false);
    // Sets where the range of the element kept with its id at `at` ends.
    void set_end(Offset at, Offset end);
    // Appends the end of the element last started and not yet ended.
    void append_end();
    // Appends the start of an element recorded in the library at this
    // offset, without copying it.
    void append_reference(Offset library_offset);

    // The entry at this offset, which append_start or append_end returned
    // or an entry's `next` gave. Its views are valid until the log grows.
    [[nodiscard]] Entry read(Offset at) const;

    // One byte of marks kept with every start, 0 until set: NOTED_MARK, and
    // the bits below it for LeftOutTally.
    static constexpr std::uint8_t NOTED_MARK = 0x80U;  // notes about it have been given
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
