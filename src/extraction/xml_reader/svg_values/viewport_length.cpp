/*
 * Resolves a length to user units, turning to the viewport for percentages alone.
 */
#include "extraction/xml_reader/svg_values/viewport_length.h"

#include "extraction/xml_reader/svg_values/svg_length.h"

#include <cmath>

namespace {

double whole_of(const ViewportSize& viewport, Extent extent) {
    switch (extent) {
        case Extent::WIDTH:
            return viewport.width;
        case Extent::HEIGHT:
            return viewport.height;
        default:
            // A viewport of 30 by 40 gives sqrt(2500 / 2), about 35.36; a square one gives its
            // side.
            return std::sqrt((viewport.width * viewport.width + viewport.height * viewport.height) /
                             2.0);
    }
}

}  // namespace

std::optional<double> length_in_viewport(std::string_view text,
                                         const std::optional<ViewportSize>& viewport,
                                         Extent extent) {
    const std::optional<LengthOrPercentage> length = read_length_or_percentage(text);
    if (!length) {
        return std::nullopt;
    }
    // Returned before the viewport is tested, so a plain length is still read when the size is
    // unknown.
    if (!length->percentage) {
        return length->value;
    }
    if (!viewport) {
        return std::nullopt;
    }
    return length->of(whole_of(*viewport, extent));
}
