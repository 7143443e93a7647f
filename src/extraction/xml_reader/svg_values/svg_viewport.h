#pragma once

#include "extraction/xml_reader/svg_values/affine_matrix.h"

#include <optional>
#include <string_view>

// A nested <svg> element: a new viewport at (x, y) of the size width ×
// height, whose viewBox is fitted into it.

struct ViewportAttributes {
    std::optional<std::string_view> x;
    std::optional<std::string_view> y;
    std::optional<std::string_view> width;
    std::optional<std::string_view> height;
    std::optional<std::string_view> view_box;
    std::optional<std::string_view> preserve_aspect_ratio;
};

enum class ViewportKind {
    PLACED,       // the matrix maps the viewport's user units into the parent's
    HIDDEN,       // a zero size: nothing inside is drawn
    NOT_HANDLED,  // a case this reader does not place; `reason` says which
};

struct Viewport {
    ViewportKind kind = ViewportKind::PLACED;
    AffineMatrix matrix;
    std::string_view reason;  // for NOT_HANDLED: what is not handled, as text
};

// The viewport of a nested svg element from its attributes. Placed are the
// x and y offsets (lengths, 0 when absent) and, with a viewBox, its scaling
// into width and height given as lengths with the default
// preserveAspectRatio (xMidYMid meet: scaled evenly to fit, centred).
// Percentages, a viewBox without both sizes and any other
// preserveAspectRatio are not handled.
Viewport nested_viewport(const ViewportAttributes& attributes);
