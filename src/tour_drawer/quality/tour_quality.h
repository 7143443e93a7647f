#pragma once

#include "tour_drawer/problem/point.h"

#include <cstdint>
#include <span>
#include <string>

// How good a tour is: what the drawer reports on standard error.
struct TourQuality {
    std::uint64_t nodes = 0;
    // The closed tour's Euclidean length in the drawing's units: the sum of
    // every edge's sqrt(dx^2 + dy^2), none rounded, of the coordinates
    // divided by the scale of the problem.
    double length = 0;
    std::uint64_t crossings = 0;  // count_crossings_within
    // False when the count stopped at its bound: `crossings` is then the
    // least the tour has.
    bool crossings_complete = true;
};

// The most pairs of edges the report tests for crossings. A solver's tour
// needs a few tests a node: the example's LKH and linkern tours 2.3,
// linkern's tour of 1,000,000 random dots 1.8 (1.8 million tests); a tour in
// file order of 20,000 random dots needs 78 million (46 million crossings),
// 40,000 dots 361 million. At about 25 ns a test the bound keeps the count
// near a second, and a solver's tour meets it only beyond 10 million nodes.
constexpr std::uint64_t MOST_PAIR_TESTS = 50'000'000;

// The length of the closed tour through `vertices` (thousandths of the
// file's unit, in tour order), in the drawing's units: the file's units
// divided by `scale`.
double tour_length(std::span<const Point> vertices, std::uint32_t scale);

// The quality of the closed tour through `vertices`, its crossings counted
// with at most `most_pair_tests` tests.
TourQuality measure_tour(std::span<const Point> vertices, std::uint32_t scale,
                         std::uint64_t most_pair_tests = MOST_PAIR_TESTS);

// The report's text, without the program's name and the line end:
// "2831 nodes, length 18643.2, 0 crossings" (one decimal; "1 node",
// "1 crossing"; "at least 46000000 crossings" for a count that stopped).
std::string quality_text(const TourQuality& quality);
