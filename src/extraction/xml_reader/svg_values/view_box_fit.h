#pragma once

#include "extraction/xml_reader/svg_values/affine_matrix.h"

#include <optional>
#include <string_view>

// A viewBox, in the user units inside the viewport it fills.
struct ViewBox {
    double x;
    double y;
    double width;
    double height;
};

// How a viewBox fills a viewport of another shape: a preserveAspectRatio.
struct ViewBoxFit {
    bool stretched = false;  // "none": scaled apart in x and y to fill it
    double align_x = 0.5;    // where the scaled box sits in the room left: 0 Min, 0.5 Mid, 1 Max
    double align_y = 0.5;
    bool slice = false;  // scaled evenly to cover the viewport, not to fit in it
};

// Reads a preserveAspectRatio: "none" or one of the nine alignments
// xMinYMin ... xMaxYMax, then "meet" or "slice" or nothing, after an
// optional "defer" (which counts for images only), separated and
// surrounded by XML blanks. Words are matched exactly, with their case.
// Returns nothing for any other text; an absent attribute is
// ViewBoxFit{}, xMidYMid meet.
std::optional<ViewBoxFit> read_view_box_fit(std::string_view text);

// The matrix that fits the view box into a viewport of this size at 0,0, as
// the fit ratio says. The box and the size must not be empty.
AffineMatrix fit_view_box(const ViewBox& box, double width, double height, const ViewBoxFit& fit);
