/*
 * Works out an element's own matrix in two steps, the transform and then its origin, from values
 * that read_svg_element has stored. Either step can fail, and the result then has `present` set,
 * no matrix, and a text saying why.
 */
#include "extraction/xml_reader/svg_elements/element_transform.h"

#include "extraction/xml_reader/attribute_text.h"
#include "extraction/xml_reader/svg_values/css_transform.h"
#include "extraction/xml_reader/svg_values/svg_transform.h"
#include "extraction/xml_reader/svg_values/transform_origin.h"

bool has_transform(const SvgElement& element) {
    return element.value(SvgAttribute::TRANSFORM) ||
           element.value(SvgAttribute::TRANSFORM_PROPERTY);
}

OwnTransform own_transform(const SvgElement& element, const std::optional<ViewportSize>& box) {
    OwnTransform own;
    const std::optional<std::string_view> property =
        element.value(SvgAttribute::TRANSFORM_PROPERTY);
    const std::optional<std::string_view> attribute = element.value(SvgAttribute::TRANSFORM);
    if (!property && !attribute) {
        return own;
    }
    own.present = true;
    // The style's property and the attribute have different syntaxes, hence two readers. A
    // property that cannot be read is a failure; the attribute is not tried in its place.
    const std::optional<AffineMatrix> matrix =
        property ? read_css_transform(*property, box) : read_svg_transform(*attribute);
    if (!matrix) {
        own.failure = property ? attribute_text("transform", *property) +
                                     " in the style is not a transform dravik can apply"
                               : attribute_text("transform", *attribute) +
                                     " is not a transform dravik can apply";
        return own;
    }
    const std::optional<std::string_view> origin_text =
        element.value(SvgAttribute::TRANSFORM_ORIGIN);
    // Without an origin the matrix stands as read, about the point (0, 0).
    if (!origin_text) {
        own.matrix = matrix;
        return own;
    }
    // The origin is read only once the transform is known to be good, so a note names the
    // transform first when both are bad.
    const std::optional<DrawnPoint> origin = read_transform_origin(*origin_text, box);
    if (!origin) {
        own.failure =
            attribute_text("transform-origin", *origin_text) + " is not an origin dravik can place";
        return own;
    }
    own.matrix = about_origin(*matrix, *origin);
    return own;
}
