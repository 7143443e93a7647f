#pragma once

#include <cstdint>

// A node of the problem as positions.tsp gives it, each coordinate in
// thousandths of the file's unit: the file writes three decimals, so every
// coordinate is a whole number of thousandths, held exactly. y is the file's
// y, the negation of the drawing's.
struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// Every coordinate is below this in magnitude (10^15 units): the products
// of the crossing count's orientation tests and of its grid then fit in
// 128 bits (see crossings/).
constexpr std::int64_t COORDINATE_LIMIT = 1'000'000'000'000'000'000;
