#pragma once

#include <cstdint>

namespace dravik::stippler {

// The splitmix64 generator: a fixed sequence for a fixed seed, on every
// compiler and library. The seeding of the dots and the benchmark's drawings
// and tours draw from it.
inline std::uint64_t next_random(std::uint64_t& state) {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

// A double in [0, 1) from the next value: its top 53 bits.
inline double next_unit(std::uint64_t& state) {
    return static_cast<double>(next_random(state) >> 11) * 0x1.0p-53;
}

}  // namespace dravik::stippler
