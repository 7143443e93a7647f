/*
 * Works out where a nested viewport lies in its parent and what size percentages inside it refer
 * to. Attributes are resolved to user units first, and the result is then settled by a chain of
 * early returns whose order decides which outcome wins when several conditions hold. The size
 * handed back is meant to be passed on as the outer size for the next level down, with the root's
 * size as the start of that chain.
 */
#include "extraction/xml_reader/svg_values/svg_viewport.h"

#include "extraction/xml_reader/svg_values/svg_number.h"
#include "extraction/xml_reader/svg_values/view_box_fit.h"
#include "extraction/xml_reader/svg_values/viewport_length.h"

#include <array>

namespace {

// Reads "min-x min-y width height", separated by blanks or commas.
std::optional<ViewBox> read_view_box(std::string_view text) {
    std::array<double, 4> values{};
    text = trim_xml_blanks(text);
    // After each number one comma with blanks around it may follow, or nothing: "0 0 100 50" and
    // "0,0,100,50" read alike. Text left over after the fourth number, such as a fifth one, makes
    // the whole value unreadable.
    for (double& value : values) {
        const std::optional<SvgNumber> number = read_svg_number(text);
        if (!number) {
            return std::nullopt;
        }
        value = number->value;
        text = trim_xml_blanks(text.substr(number->length));
        if (!text.empty() && text.front() == ',') {
            text = trim_xml_blanks(text.substr(1));
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return ViewBox{values[0], values[1], values[2], values[3]};
}

// A length attribute in user units, `absent` when it is absent; nothing
// when it is not a length or a percentage of a known size.
std::optional<double> resolved(const std::optional<std::string_view>& text, std::string_view absent,
                               const std::optional<ViewportSize>& outer, Extent extent) {
    // The default takes the same path as a written value, so an absent width, standing for "100%",
    // has no result either when the outer size is unknown.
    return length_in_viewport(text.value_or(absent), outer, extent);
}

Viewport not_handled(std::string_view reason) {
    return Viewport{ViewportKind::NOT_HANDLED, AffineMatrix{}, std::nullopt, reason};
}

Viewport hidden() {
    return Viewport{ViewportKind::HIDDEN, AffineMatrix{}, std::nullopt, {}};
}

}  // namespace

Viewport nested_viewport(const ViewportAttributes& attributes, std::optional<ViewportSize> outer) {
    const std::optional<double> x = resolved(attributes.x, "0", outer, Extent::WIDTH);
    const std::optional<double> y = resolved(attributes.y, "0", outer, Extent::HEIGHT);
    if (!x || !y) {
        return not_handled("an x or y that is not a length");
    }
    const std::optional<double> width = resolved(attributes.width, "100%", outer, Extent::WIDTH);
    const std::optional<double> height = resolved(attributes.height, "100%", outer, Extent::HEIGHT);
    // Zero is tested before negative and before unknown sizes: a width of 0 hides the content even
    // if the height is -5 or cannot be resolved.
    if ((width && *width == 0.0) || (height && *height == 0.0)) {
        return hidden();
    }
    if ((width && *width < 0.0) || (height && *height < 0.0)) {
        return not_handled("a negative width or height");
    }
    // Without a viewBox the size does not affect the matrix, so an unresolved width or height
    // still gives a placed viewport, only with its size left empty.
    if (!attributes.view_box) {
        std::optional<ViewportSize> size;
        if (width && height) {
            size = ViewportSize{*width, *height};
        }
        return Viewport{ViewportKind::PLACED, translation(*x, *y), size, {}};
    }
    const std::optional<ViewBox> box = read_view_box(*attributes.view_box);
    // Negative sizes are refused here, before the zero test, so a viewBox of size 0 × -1 is not
    // handled rather than hidden.
    if (!box || box->width < 0.0 || box->height < 0.0) {
        return not_handled("a viewBox that is not four numbers");
    }
    if (box->width == 0.0 || box->height == 0.0) {
        return hidden();
    }
    // Fitting needs both sizes to find its scale, so here, unlike above, an unresolved one stops
    // the placing.
    if (!width || !height) {
        return not_handled("a viewBox and a width or height that is not a length");
    }
    // An absent attribute gives the default fit, while one that is present but unreadable gives
    // nothing and is reported below.
    const std::optional<ViewBoxFit> fit = attributes.preserve_aspect_ratio
                                              ? read_view_box_fit(*attributes.preserve_aspect_ratio)
                                              : ViewBoxFit{};
    if (!fit) {
        return not_handled("a preserveAspectRatio that is not an alignment and meet or slice");
    }
    // The fit acts first and the shift by x and y after it. The size inside is the viewBox's: in a
    // viewport 200 wide with a viewBox 100 wide, 50% inside means 50 units.
    return Viewport{ViewportKind::PLACED,
                    compose(translation(*x, *y), fit_view_box(*box, *width, *height, *fit)),
                    ViewportSize{box->width, box->height},
                    {}};
}

// A viewBox that is unreadable or has no positive size is passed over, and width and height are
// tried instead. There is no outer size to take percentages of, and an absent width or height
// counts as 0, which ends in nothing.
std::optional<ViewportSize> root_viewport(const ViewportAttributes& attributes) {
    if (attributes.view_box) {
        const std::optional<ViewBox> box = read_view_box(*attributes.view_box);
        if (box && box->width > 0.0 && box->height > 0.0) {
            return ViewportSize{box->width, box->height};
        }
    }
    const std::optional<double> width =
        resolved(attributes.width, "0", std::nullopt, Extent::WIDTH);
    const std::optional<double> height =
        resolved(attributes.height, "0", std::nullopt, Extent::HEIGHT);
    if (!width || !height || *width <= 0.0 || *height <= 0.0) {
        return std::nullopt;
    }
    return ViewportSize{*width, *height};
}
