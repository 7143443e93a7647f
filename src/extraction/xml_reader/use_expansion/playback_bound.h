#pragma once

#include <cstdint>

// How many elements uses may play back in one drawing: a drawing of N
// elements may draw at most PLAYBACK_BASE + PLAYBACK_PER_ELEMENT × N
// elements through uses, counted as the drawing is read (N is the elements
// read so far). Beyond that the drawing is refused as a reference bomb:
// uses of uses, each ten times and ten deep, would draw 10^10 circles from
// a drawing of a hundred elements. Playback holds no output, so the bound
// is one of time: a refused bomb has drawn about 250,000 circles first, a
// tenth of a second, and a drawing that repeats its dots by the thousands
// through uses is far from it.
constexpr std::uint64_t PLAYBACK_BASE = 250'000;
constexpr std::uint64_t PLAYBACK_PER_ELEMENT = 16;

constexpr std::uint64_t playback_bound(std::uint64_t elements_read) {
    return PLAYBACK_BASE + PLAYBACK_PER_ELEMENT * elements_read;
}
