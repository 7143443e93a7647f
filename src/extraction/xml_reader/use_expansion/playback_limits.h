#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// How many elements uses may draw in one drawing. Beyond it the drawing is
// refused as a reference bomb: uses of uses, ten at each of ten levels,
// would draw 10^10 circles from a drawing of a hundred elements. A real
// drawing that repeats its dots through uses draws a few million at most
// (a thousand uses of a group of a thousand uses draw two million
// elements); the bound is the work of under a second, so a bomb is refused
// soon. The fuzzer reads with a smaller one (PlaybackLimits below), so that
// every input ends fast.
constexpr std::uint64_t PLAYED_ELEMENT_LIMIT = 3'000'000;

// The most memory the uses' store keeps its pages in, as the XML memory
// budget counts them; beyond it, pages go to a temporary file.
constexpr std::size_t USE_STORE_MEMORY = std::size_t{4} * 1024 * 1024;

// What bounds the drawing of uses in one read; tests set them small.
struct PlaybackLimits {
    std::uint64_t played = PLAYED_ELEMENT_LIMIT;  // elements drawn through uses, at most
    std::size_t store_memory = USE_STORE_MEMORY;
    std::string directory;  // for the store's temporary file; empty: $TMPDIR, else /tmp
};
