#pragma once

#include "position_file/field/coordinate_field.h"
#include "position_file/tsplib/node_line.h"
#include "position_file/tsplib/node_numbers.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// What the scan of one batch of the drawing makes, kept until the batch's
// turn comes to be written: its console text and its node lines. A batch
// is scanned before the number of its first node is known, so its node
// lines are first kept without their numbers (tails), then numbered.

// Text that grows as it is written: room is reserved, then committed, as in
// a text sink. Its memory is kept from one batch to the next.
class GrowingText {
  public:
    // Room for at least `size` more bytes.
    char* reserve(std::size_t size) {
        if (size > capacity_ - size_) {
            grow(size);
        }
        return bytes_.get() + size_;
    }
    void commit(std::size_t size) {
        size_ += size;
    }
    void write(std::string_view text) {
        if (text.empty()) {
            return;  // nothing to copy, and memcpy must not be given null
        }
        std::memcpy(reserve(text.size()), text.data(), text.size());
        commit(text.size());
    }
    void clear() {
        size_ = 0;
    }
    [[nodiscard]] std::string_view view() const {
        return {bytes_.get(), size_};
    }

  private:
    void grow(std::size_t size) {
        std::size_t capacity = capacity_ == 0 ? 4096 : capacity_;
        while (capacity - size_ < size) {
            capacity *= 2;
        }
        auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) {
            std::memcpy(bytes.get(), bytes_.get(), size_);
        }
        bytes_ = std::move(bytes);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The console text of a batch: everything the batch's circles print, kept
// for the console.
using BatchConsole = GrowingText;

// The node lines of a batch: first their tails, as the circles are
// accepted, then, once the number of the batch's first node is known, the
// numbered lines. Takes the place of the position file for the batch's
// circles.
class NodeTails {
  public:
    // Keeps the tail of the line; its number comes later.
    bool write_node_line(std::int64_t /*number*/, const CoordinateField& cx,
                         const CoordinateField& cy) {
        const std::size_t length = format_node_tail(tails_.reserve(NODE_LINE_CAPACITY), cx, cy);
        tails_.commit(length);
        lengths_.push_back(static_cast<std::uint16_t>(length));
        return true;
    }

    // Makes the numbered lines, the first with `first_number`. Each tail
    // was written with NODE_LINE_CAPACITY bytes of room, so SHORT_NODE_TAIL
    // bytes from its start lie within the tails' memory.
    void number_lines(std::int64_t first_number) {
        lines_.clear();
        const char* tail = tails_.view().data();
        std::int64_t number = first_number;
        for (const std::uint16_t length : lengths_) {
            char* const line = lines_.reserve(NODE_LINE_CAPACITY);
            lines_.commit(number_node_tail(line, numbers_, number, std::string_view(tail, length)));
            tail += length;
            ++number;
        }
    }
    // The numbered lines; call after number_lines().
    [[nodiscard]] std::string_view lines() const {
        return lines_.view();
    }
    void clear() {
        tails_.clear();
        lengths_.clear();
        lines_.clear();
    }

  private:
    GrowingText tails_;
    std::vector<std::uint16_t> lengths_;  // a tail is shorter than NODE_LINE_CAPACITY
    GrowingText lines_;
    NodeNumbers numbers_;  // the texts of the numbers of this helper's lines
};
static_assert(NODE_LINE_CAPACITY <= 0xffff, "a tail's length fits 16 bits");
