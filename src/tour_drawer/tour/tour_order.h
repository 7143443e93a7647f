#pragma once

#include <cstdint>
#include <vector>

// A tour: the nodes in the order the tour visits them, each node once,
// numbered from 0 (node k of positions.tsp is k - 1). The tour closes from
// the last node back to the first.
using TourOrder = std::vector<std::uint32_t>;

// The most nodes a problem may have: the tour and the crossing count's grid
// number them, and the cells, in 32 bits.
constexpr std::uint32_t MOST_NODES = std::uint32_t{1} << 30;
