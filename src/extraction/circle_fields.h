#pragma once

#include "extraction/circle_scanner.h"
#include "position_file/coordinate_format.h"

#include <cstddef>
#include <string_view>

// The three values of an accepted circle as the fields that "%7.3f" writes
// for them. Each is formatted once and used both in the progress line and,
// for cx and cy, in the node line.
struct CircleFields {
    char cx_text[COORDINATE_TEXT_CAPACITY];
    char cy_text[COORDINATE_TEXT_CAPACITY];
    char r_text[COORDINATE_TEXT_CAPACITY];
    std::size_t cx_length;
    std::size_t cy_length;
    std::size_t r_length;

    [[nodiscard]] std::string_view cx() const {
        return {cx_text, cx_length};
    }
    [[nodiscard]] std::string_view cy() const {
        return {cy_text, cy_length};
    }
    [[nodiscard]] std::string_view r() const {
        return {r_text, r_length};
    }
};

// Formats the values of the circle.
void format_circle_fields(const CircleAttributes& circle, CircleFields& fields);
