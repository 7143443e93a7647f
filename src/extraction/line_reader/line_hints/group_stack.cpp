/*
 * Keeps a running node total for each place: a mark first settles the nodes since the mark before
 * it by the elements open until then, and only afterwards opens or closes one.
 */
#include "extraction/line_reader/line_hints/group_stack.h"

namespace {

// The index of a place's bit.
constexpr std::size_t place_index(unsigned place) {
    return place == TRANSFORMED_PLACE ? 0 : place == HIDDEN_PLACE ? 1 : 2;
}

}  // namespace

void GroupStack::mark(GroupMark mark, std::int64_t nodes_before) {
    for (std::size_t index = 0; index < PLACES; ++index) {
        inside_[index] = nodes_inside(1U << index, nodes_before);
    }
    // Moved only after the loop, which still measures from the previous mark.
    nodes_before_ = nodes_before;
    if (mark == GroupMark::USE) {
        return;
    }
    if (mark == GroupMark::CLOSE) {
        if (!open_.empty()) {
            for (std::size_t index = 0; index < PLACES; ++index) {
                open_in_[index] -= (open_.back() >> index) & 1U;
            }
            open_.pop_back();
        }
        return;
    }
    const auto places = static_cast<unsigned char>(mark);
    open_.push_back(places);
    for (std::size_t index = 0; index < PLACES; ++index) {
        open_in_[index] += (places >> index) & 1U;
    }
}

std::int64_t GroupStack::nodes_inside(unsigned place, std::int64_t nodes) const {
    const std::size_t index = place_index(place);
    // With 5 inside at 10 nodes, 14 nodes give 5 + 4 = 9 while the place is open, however deeply
    // nested.
    return open_in_[index] > 0 ? inside_[index] + (nodes - nodes_before_) : inside_[index];
}
