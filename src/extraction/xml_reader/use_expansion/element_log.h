#pragma once

#include "extraction/xml_reader/svg_elements/svg_element.h"
#include "extraction/xml_reader/xml_memory_budget.h"

#include <cstddef>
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
//
// A log made with a share counts its bytes for the share's holder in the
// XML memory budget in force, and grows only through make_room, which says
// no once the log would outgrow its share or the budget; a log made
// without one grows freely and counts nothing.
class ElementLog {
  public:
    using Offset = std::uint64_t;

    // Which holder a log's bytes count for, and the most it may count.
    struct Share {
        MemoryHolder holder;
        std::size_t bytes;
    };

    ElementLog() = default;
    explicit ElementLog(Share share) : share_(share) {}
    ElementLog(const ElementLog&) = delete;
    ElementLog& operator=(const ElementLog&) = delete;
    ~ElementLog();

    // Makes room for `bytes` more; false, the log as it was, when its share
    // or the budget has no room for them. Appending more than the room
    // made is allowed only in a log without a share.
    [[nodiscard]] bool make_room(std::size_t bytes);
    // Makes room for append_start of this element.
    [[nodiscard]] bool make_room_for_start(const SvgElement& element, bool keep_id = false);
    // The most an end or a reference takes.
    static constexpr std::size_t END_SIZE = 1;
    static constexpr std::size_t REFERENCE_SIZE = 11;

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
    // Empties the log and gives its memory back.
    void release();

  private:
    void append_number(std::uint64_t number);
    std::uint64_t read_number(Offset& at) const;

    std::optional<Share> share_;
    std::size_t counted_ = 0;  // what the budget counts for the log's memory
    std::string bytes_;
};
