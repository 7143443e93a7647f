#pragma once

#include <cstddef>

// The text of one batch of the drawing, as the filler read it: whole pieces,
// and in the last batch every byte left, whose last piece may lack its line
// feed. The bytes stay in the reading helper's buffer until its next batch.
struct BatchText {
    const char* bytes = nullptr;
    std::size_t size = 0;
    bool holds_end = false;  // the input ends with this batch's last byte
};
