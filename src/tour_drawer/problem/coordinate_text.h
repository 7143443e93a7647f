#pragma once

#include <cstdint>
#include <string_view>

// A coordinate's text of positions.tsp read into thousandths, exactly and
// without a floating-point number on the way: an optional sign, digits and
// a point with up to three decimals ("364.700", "-0.000", "12", "+.5").
// Decimals past the third are allowed when they are zeros.

enum class CoordinateReading {
    READ,                // `thousandths` holds the value
    NOT_A_NUMBER,        // not a number at all ("x", "", "1.2.3")
    NOT_IN_THOUSANDTHS,  // a number, but one with an exponent or a fourth decimal that is not 0
    TOO_LARGE,           // COORDINATE_LIMIT (point.h) or more in magnitude
};

struct Coordinate {
    CoordinateReading reading = CoordinateReading::NOT_A_NUMBER;
    std::int64_t thousandths = 0;
};

Coordinate read_coordinate(std::string_view text);
