#pragma once

#include "extraction/line_reader/line_hints/group_marks.h"
#include "extraction/shared/line_hint_counts.h"

#include <array>
#include <cstdint>
#include <vector>

// The elements open at each point of the drawing, and the nodes counted so
// far that stand in each kind of place: inside a group with a transform,
// inside a hidden group, inside a defs or symbol element. Marks come in the
// drawing's order, each with the number of nodes before it; the nodes
// between two marks are counted when the second comes, so that a stretch
// of the drawing without a mark (nearly all of a stipple) costs nothing.
class GroupStack {
  public:
    // Applies a mark that stands after the drawing's first `nodes_before`
    // nodes and before the next. A close with nothing open, and a use, are
    // passed over.
    void mark(GroupMark mark, std::int64_t nodes_before);

    // How many of the drawing's first `nodes` nodes (at least the count
    // given with the last mark) stand inside a group with a transform.
    [[nodiscard]] std::int64_t grouped_nodes(std::int64_t nodes) const {
        return nodes_inside(TRANSFORMED_PLACE, nodes);
    }

    // The same for a hidden group, and for a defs or symbol element.
    [[nodiscard]] std::int64_t hidden_group_nodes(std::int64_t nodes) const {
        return nodes_inside(HIDDEN_PLACE, nodes);
    }
    [[nodiscard]] std::int64_t defined_nodes(std::int64_t nodes) const {
        return nodes_inside(DEFINITIONS_PLACE, nodes);
    }

    // Sets the counts that the places give (`grouped`, `hidden_grouped`,
    // `defined`) for the drawing's first `nodes` nodes.
    void count_places(LineHintCounts& counts, std::int64_t nodes) const {
        counts.grouped = grouped_nodes(nodes);
        counts.hidden_grouped = hidden_group_nodes(nodes);
        counts.defined = defined_nodes(nodes);
    }

  private:
    static constexpr std::size_t PLACES = 3;  // the bits of the places, in order

    [[nodiscard]] std::int64_t nodes_inside(unsigned place, std::int64_t nodes) const;

    std::vector<unsigned char> open_;             // each open element's places, outermost first
    std::array<std::int64_t, PLACES> open_in_{};  // the open elements of each place
    std::int64_t nodes_before_ = 0;               // the nodes before the last mark
    std::array<std::int64_t, PLACES> inside_{};   // of those, the ones in each place
};
