#pragma once

#include "extraction/line_reader/batches/growing_text.h"
#include "position_file/field/coordinate_field.h"
#include "position_file/tsplib/node_line.h"
#include "position_file/tsplib/node_numbers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The node lines of a batch. A batch is scanned before the number of its
// first node is known, so its lines are kept as tails (without their
// numbers) as the circles are accepted, then numbered once that number is
// known. Takes the place of the position file for the batch's circles.
class NodeTails {
  public:
    // Keeps the tail of the line; its number comes later. The fields are
    // CoordinateFields or ScaledShortFields (format_node_tail).
    template <typename Field>
    bool write_node_line(std::int64_t /*number*/, const Field& cx, const Field& cy) {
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
    NodeNumbers numbers_;  // the texts of the numbers of the lines numbered here
};
static_assert(NODE_LINE_CAPACITY <= 0xffff, "a tail's length fits 16 bits");
