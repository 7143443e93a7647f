#pragma once

#include "extraction/line_reader/attribute_number.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The program's reading of the number text at `start` of a piece, as an
// optional: the value when it is found, nothing when it is not.
inline std::optional<double> number_found_at(std::string_view piece, std::size_t start) {
    double value = 0.0;
    if (!read_attribute_number(piece, start, value)) {
        return std::nullopt;
    }
    return value;
}
