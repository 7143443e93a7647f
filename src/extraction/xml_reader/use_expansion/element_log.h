#pragma once

#include "extraction/xml_reader/budget_allocator.h"
#include "extraction/xml_reader/svg_elements/svg_element.h"
#include "extraction/xml_reader/use_expansion/playback_limits.h"
#include "extraction/xml_reader/use_expansion/use_store.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The elements that uses may draw, and those held after a use of an element
// not read yet, as they started and ended, in document order, in one
// UseStore: for each start its kind, whether it is hidden, where it stands
// in the drawing and the values of its SvgElement attributes; for each end
// one byte; for each id awaited a mark. An element with an id also keeps
// where its range ends, set when it ends, and a link to the entry before it
// whose key (its id, or the awaited id of a mark) falls into the same
// bucket of the index (see reference_library.h). Each start has two bytes
// of marks, one for each of their two owners. Entries are found by their
// offset, and read by copy.
class ElementLog {
  public:
    using Offset = UseStore::Offset;
    // The copy of an entry that its Entry's views point into.
    using Buffer = std::basic_string<char, std::char_traits<char>,
                                     BudgetAllocator<char, MemoryHolder::TAG_COPY>>;

    explicit ElementLog(const PlaybackLimits& limits);

    enum class EntryKind : std::uint8_t { START, END, AWAITED };

    struct Entry {
        EntryKind kind = EntryKind::END;
        SvgElement element;            // of a start; views into the buffer read into
        std::uint64_t line = 0;        // where the element starts
        std::uint64_t column = 0;      // counted from 1
        bool has_end = false;          // a start with an id: `end` is kept
        Offset end = 0;                // where its range ends; 0 until set
        std::string_view key;          // the id of a start with one, or the awaited id
        std::optional<Offset> linked;  // the entry before it of the same bucket
        Offset next = 0;               // the offset of the entry after it
    };

    // Appends an element's start; returns its offset. An element with an id
    // is linked to `linked`, the entry before it of its bucket.
    Offset append_start(const SvgElement& element, std::uint64_t line, std::uint64_t column,
                        std::optional<Offset> linked);
    // Appends the end of the element last started and not yet ended.
    void append_end();
    // Appends the mark of an id awaited, linked as a start with an id.
    Offset append_awaited(std::string_view id, std::optional<Offset> linked);
    // Sets where the range of the element with an id at `at` ends.
    void set_end(Offset at, Offset end);

    // The entry at this offset, which an append returned or an entry's
    // `next` gave, copied into `buffer`.
    Entry read(Offset at, Buffer& buffer);

    // The two bytes of marks of a start, 0 until set: the collector's, that
    // an element's notes were given, and the tally's.
    [[nodiscard]] bool noted(Offset at);
    void set_noted(Offset at);
    [[nodiscard]] std::uint8_t tally_marks(Offset at);
    void set_tally_marks(Offset at, std::uint8_t marks);

    // The offset the next entry will have.
    [[nodiscard]] Offset size() const {
        return store_.size();
    }
    // True once the store wrote a page to its temporary file.
    [[nodiscard]] bool spilled() const {
        return store_.spilled();
    }

  private:
    void append_number(std::uint64_t number);
    void append_body(std::size_t header_size);
    [[nodiscard]] std::uint8_t byte_at(Offset at);

    UseStore store_;
    Buffer scratch_;  // the entry being appended
};
