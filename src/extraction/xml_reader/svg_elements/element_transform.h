#pragma once

#include "extraction/xml_reader/svg_elements/svg_element.h"
#include "extraction/xml_reader/svg_values/affine_matrix.h"
#include "extraction/xml_reader/svg_values/svg_viewport.h"

#include <optional>
#include <string>

// An element's own transform: its style's transform property (see
// css_transform.h), else its transform attribute (svg_transform.h), about
// its transform-origin (transform_origin.h), whose percentages, and those
// of the property, are of `box`, the nearest viewport's size.
struct OwnTransform {
    bool present = false;                // the element has a transform
    std::optional<AffineMatrix> matrix;  // nothing when it cannot be applied
    std::string failure;                 // then: what cannot be applied, for the note
};

// True when the element has a transform, as an attribute or in its style.
bool has_transform(const SvgElement& element);

OwnTransform own_transform(const SvgElement& element, const std::optional<ViewportSize>& box);
