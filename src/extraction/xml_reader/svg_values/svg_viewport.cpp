/*
 * Works out how a nested svg element places its content. nested_viewport goes through the
 * attributes in steps and returns at the first one that settles the answer: hidden, not handled
 * with a reason, or placed with a matrix. The order matters, because the later steps dereference
 * and divide by values that the earlier ones have shown to be present and not zero.
 */
#include "extraction/xml_reader/svg_values/svg_viewport.h"

#include "extraction/xml_reader/svg_values/svg_length.h"
#include "extraction/xml_reader/svg_values/svg_number.h"

#include <algorithm>
#include <array>

namespace {

struct ViewBox {
    double x;
    double y;
    double width;
    double height;
};

// Reads "min-x min-y width height", separated by blanks or commas.
std::optional<ViewBox> read_view_box(std::string_view text) {
    std::array<double, 4> values{};
    text = trim_xml_blanks(text);
    for (double& value : values) {
        const std::optional<SvgNumber> number = read_svg_number(text);
        if (!number) {
            return std::nullopt;
        }
        value = number->value;
        text = trim_xml_blanks(text.substr(number->length));
        // One comma at most is taken after a number, so in "0,,10 10" the second comma makes the
        // next read fail.
        if (!text.empty() && text.front() == ',') {
            text = trim_xml_blanks(text.substr(1));
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return ViewBox{values[0], values[1], values[2], values[3]};
}

// A length attribute that may be absent: `absent` then, nothing when it is
// not a length this reader places.
std::optional<double> length_or(const std::optional<std::string_view>& text, double absent) {
    // `absent` stands in only for a missing attribute. One that is there but cannot be read gives
    // nothing, so the caller can tell the two apart.
    if (!text) {
        return absent;
    }
    return read_svg_length(*text);
}

bool is_default_aspect_ratio(const std::optional<std::string_view>& text) {
    if (!text) {
        return true;
    }
    const std::string_view value = trim_xml_blanks(*text);
    return value == "xMidYMid" || value == "xMidYMid meet";
}

// The result holds only a view of `reason`, so callers must pass text that outlives it, as the
// string literals below do.
Viewport not_handled(std::string_view reason) {
    return Viewport{ViewportKind::NOT_HANDLED, AffineMatrix{}, reason};
}

// The matrix that fits the view box into the size, evenly scaled and centred.
AffineMatrix fit_centred(const ViewBox& box, double width, double height) {
    // The smaller ratio makes both sides fit, and half of the space left over goes before the box.
    // A box of "2 0 10 20" in 100 by 100 gets the scale min(10, 5) = 5 and left = (100 - 50) / 2 -
    // 2 * 5 = 15, so the box's edge at x = 2 lands on 25. Neither side of the box may be zero.
    const double scale = std::min(width / box.width, height / box.height);
    const double left = (width - box.width * scale) / 2.0 - box.x * scale;
    const double top = (height - box.height * scale) / 2.0 - box.y * scale;
    return AffineMatrix{scale, 0.0, 0.0, scale, left, top};
}

}  // namespace

Viewport nested_viewport(const ViewportAttributes& attributes) {
    const std::optional<double> x = length_or(attributes.x, 0.0);
    const std::optional<double> y = length_or(attributes.y, 0.0);
    if (!x || !y) {
        return not_handled("an x or y that is not a length");
    }
    // The 1.0 for an absent size only carries it past the tests for zero and negative sizes; it is
    // never used for scaling, as a viewBox demands both attributes further down. A size that is
    // not a length, such as "50%", also passes these tests.
    const std::optional<double> width = length_or(attributes.width, 1.0);
    const std::optional<double> height = length_or(attributes.height, 1.0);
    if ((width && *width == 0.0) || (height && *height == 0.0)) {
        return Viewport{ViewportKind::HIDDEN, AffineMatrix{}, {}};
    }
    if ((width && *width < 0.0) || (height && *height < 0.0)) {
        return not_handled("a negative width or height");
    }
    // Without a viewBox nothing is scaled, so a width or height that could not be read does not
    // matter here.
    if (!attributes.view_box) {
        return Viewport{ViewportKind::PLACED, translation(*x, *y), {}};
    }
    const std::optional<ViewBox> box = read_view_box(*attributes.view_box);
    if (!box || box->width < 0.0 || box->height < 0.0) {
        return not_handled("a viewBox that is not four numbers");
    }
    if (box->width == 0.0 || box->height == 0.0) {
        return Viewport{ViewportKind::HIDDEN, AffineMatrix{}, {}};
    }
    if (!attributes.width || !attributes.height || !width || !height) {
        return not_handled("a viewBox and a width or height that is not a length");
    }
    if (!is_default_aspect_ratio(attributes.preserve_aspect_ratio)) {
        return not_handled("a viewBox and a preserveAspectRatio other than xMidYMid meet");
    }
    // The fit is applied first and the offset after it, so x and y stay in the parent's units:
    // with x = 5 and a scale of 2, the content's x = 1 goes to 2 and then to 7.
    return Viewport{
        ViewportKind::PLACED, compose(translation(*x, *y), fit_centred(*box, *width, *height)), {}};
}
