#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravik::stippler {

// The side of the squares that the Hilbert order walks one after another.
inline constexpr std::size_t HILBERT_BLOCK = 64;

// Every pixel index of a width × height image once, in an order that keeps
// neighbours close: squares of HILBERT_BLOCK pixels, row after row of them,
// each row the other way round from the one before (so that each square
// follows one next to it), and a Hilbert curve inside each square.
std::vector<std::uint32_t> hilbert_order(std::size_t width, std::size_t height);

}  // namespace dravik::stippler
