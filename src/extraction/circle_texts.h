#pragma once

#include "extraction/circle_scanner.h"
#include "extraction/progress_line.h"
#include "position_file/node_line.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The two texts of an accepted circle: its progress line for the console and
// its node line for positions.tsp. Each coordinate is formatted once and
// used in both.
struct CircleTexts {
    char progress_line[PROGRESS_LINE_CAPACITY];
    std::size_t progress_length;
    char node_line[NODE_LINE_CAPACITY];
    std::size_t node_length;

    std::string_view progress() const {
        return {progress_line, progress_length};
    }
    std::string_view node() const {
        return {node_line, node_length};
    }
};

// Fills in the texts of the circle, whose node gets the given number.
void format_circle_texts(const CircleAttributes& circle, std::int64_t number, CircleTexts& texts);
