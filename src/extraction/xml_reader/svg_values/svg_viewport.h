#pragma once

#include "extraction/xml_reader/svg_values/affine_matrix.h"

#include <optional>
#include <string_view>

// The viewports of svg and symbol elements: a new viewport at (x, y) of the
// size width × height, whose viewBox is fitted into it.

// A viewport's size in its own user units: what percentages inside it are of.
struct ViewportSize {
    double width;
    double height;
};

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
    std::optional<ViewportSize> size;  // for PLACED: its size, when known
    std::string_view reason;           // for NOT_HANDLED: what is not handled, as text
};

// The viewport of a nested svg element, or of a symbol a use draws, from
// its attributes, inside a viewport of the size `outer` (nothing when that
// is not known). Its x and y are lengths or percentages of the outer width
// and height, 0 when absent; its width and height too, 100% when absent.
// A viewBox is fitted into the size as preserveAspectRatio says (see
// view_box_fit.h), and gives the size inside; without one the size inside
// is width × height. Not handled: an x or y, or with a viewBox a width or
// height, that is not a length or is a percentage of an unknown size; a
// negative width or height; a viewBox that is not four numbers of no
// negative size; a preserveAspectRatio that cannot be read.
Viewport nested_viewport(const ViewportAttributes& attributes, std::optional<ViewportSize> outer);

// The size of the root's viewport in its user units, for the percentages
// inside it: its viewBox's size, else its width and height where both are
// lengths other than percentages; nothing otherwise, or when a size is 0
// or negative.
std::optional<ViewportSize> root_viewport(const ViewportAttributes& attributes);
