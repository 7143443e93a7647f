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
    std::uint64_t crossings = 0;  // count_crossings
};

// The length of the closed tour through `vertices` (thousandths of the
// file's unit, in tour order), in the drawing's units: the file's units
// divided by `scale`.
double tour_length(std::span<const Point> vertices, std::uint32_t scale);

// The quality of the closed tour through `vertices`.
TourQuality measure_tour(std::span<const Point> vertices, std::uint32_t scale);

// The report's text, without the program's name and the line end:
// "2831 nodes, length 18643.2, 0 crossings" (one decimal; "1 node",
// "1 crossing").
std::string quality_text(const TourQuality& quality);
