#pragma once

#include "stippler/density/darkness_image.h"

#include <string>

namespace dravik::stippler {

// What a reader gives: the picture's darkness, or why there is none (one
// line, without the file's name: "truncated PNG data").
struct ImageOutcome {
    DarknessImage image;
    std::string fault;

    [[nodiscard]] bool ok() const {
        return fault.empty();
    }
};

inline ImageOutcome image_fault(std::string fault) {
    ImageOutcome outcome;
    outcome.fault = std::move(fault);
    return outcome;
}

}  // namespace dravik::stippler
