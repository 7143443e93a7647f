#include "extraction/xml_reader/circle_collector.h"

#include "extraction/xml_reader/placed_note.h"
#include "extraction/xml_reader/svg_values/svg_length.h"
#include "extraction/xml_reader/svg_values/svg_transform.h"
#include "extraction/xml_reader/svg_values/svg_viewport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr std::string_view SVG_NAMESPACE = "http://www.w3.org/2000/svg";
constexpr std::size_t LONGEST_VALUE_IN_NOTE = 40;

// The local name of an element in the SVG namespace or in no namespace;
// empty for an element of any other namespace.
std::string_view svg_local_name(const char* name) {
    const std::string_view whole(name);
    const std::size_t separator = whole.find(XML_NAMESPACE_SEPARATOR);
    if (separator == std::string_view::npos) {
        return whole;
    }
    if (whole.substr(0, separator) != SVG_NAMESPACE) {
        return {};
    }
    return whole.substr(separator + 1);
}

bool is_undrawn_container(std::string_view name) {
    constexpr std::array<std::string_view, 6> UNDRAWN{"defs", "symbol",  "clipPath",
                                                      "mask", "pattern", "marker"};
    return std::ranges::find(UNDRAWN, name) != UNDRAWN.end();
}

// The value of the attribute of no namespace with this name, if present.
std::optional<std::string_view> attribute(const char* const* attributes, std::string_view name) {
    for (const char* const* pair = attributes; *pair != nullptr; pair += 2) {
        if (name == *pair) {
            return std::string_view(pair[1]);
        }
    }
    return std::nullopt;
}

// The value as a note shows it: cut after a few characters (never inside a
// UTF-8 sequence), control characters as blanks.
std::string value_for_note(std::string_view value) {
    std::string shown;
    std::size_t length = value.size();
    if (length > LONGEST_VALUE_IN_NOTE) {
        length = LONGEST_VALUE_IN_NOTE;
        while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xC0U) == 0x80U) {
            --length;
        }
    }
    for (const char c : value.substr(0, length)) {
        shown += static_cast<unsigned char>(c) < 0x20U ? ' ' : c;
    }
    if (length < value.size()) {
        shown += "...";
    }
    return shown;
}

std::string attribute_text(std::string_view name, std::string_view value) {
    std::string text(name);
    text += "=\"";
    text += value_for_note(value);
    text += '"';
    return text;
}

// A circle's values as read: cx and cy 0 and r 0 when absent.
struct CircleValues {
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    std::optional<std::string_view> transform;
    std::string_view bad_name;  // the first value that is not a length
    std::string_view bad_value;
};

void read_length(std::string_view name, std::string_view value, double& into,
                 CircleValues& values) {
    const std::optional<double> length = read_svg_length(value);
    if (length) {
        into = *length;
    } else if (values.bad_name.empty()) {
        values.bad_name = name;
        values.bad_value = value;
    }
}

CircleValues read_circle_values(const char* const* attributes) {
    CircleValues values;
    for (const char* const* pair = attributes; *pair != nullptr; pair += 2) {
        const std::string_view name(*pair);
        const std::string_view value(pair[1]);
        if (name == "cx") {
            read_length(name, value, values.cx, values);
        } else if (name == "cy") {
            read_length(name, value, values.cy, values);
        } else if (name == "r") {
            read_length(name, value, values.r, values);
        } else if (name == "transform") {
            values.transform = value;
        }
    }
    return values;
}

// The note for a transform that cannot be read: on a circle, of the circle
// alone; on any other element, of the circles inside it too.
std::string unreadable_transform_text(std::string_view transform, bool on_circle) {
    std::string text =
        attribute_text("transform", transform) + " is not a transform dravik can apply";
    if (!on_circle) {
        text += "; the circles inside are unknown positions";
    }
    return text;
}

ViewportAttributes viewport_attributes(const char* const* attributes) {
    return ViewportAttributes{
        attribute(attributes, "x"),       attribute(attributes, "y"),
        attribute(attributes, "width"),   attribute(attributes, "height"),
        attribute(attributes, "viewBox"), attribute(attributes, "preserveAspectRatio"),
    };
}

}  // namespace

CircleCollector::CircleCollector(std::string_view drawing_name, XmlCircleHandler& handler)
    : drawing_name_(drawing_name), handler_(handler), frames_(1) {}

bool CircleCollector::start_element(const char* name, const char* const* attributes,
                                    const ElementPlace& place) {
    Frame& open = frames_.back();
    if (!open.drawn) {
        ++open.plain;
        return true;
    }
    const std::string_view local_name = svg_local_name(name);
    if (local_name == "circle") {
        Frame inside = open;
        inside.drawn = false;  // SVG draws nothing inside a circle
        inside.plain = 0;
        const bool go_on = circle(attributes, place);
        frames_.push_back(inside);
        return go_on;
    }
    container(local_name, attributes, place);
    return true;
}

void CircleCollector::end_element() {
    Frame& open = frames_.back();
    if (open.plain > 0) {
        --open.plain;
    } else if (frames_.size() > 1) {
        frames_.pop_back();
    }
}

// A drawn circle: a node at its centre, or an unknown position.
bool CircleCollector::circle(const char* const* attributes, const ElementPlace& place) {
    const Frame& open = frames_.back();
    if (!open.placeable) {
        return handler_.unknown_circle();
    }
    const CircleValues values = read_circle_values(attributes);
    if (!values.bad_name.empty()) {
        note(place, attribute_text(values.bad_name, values.bad_value) +
                        " is not a number dravik can place");
        return handler_.unknown_circle();
    }
    if (!values.transform && open.identity) {
        return handler_.circle(values.cx, values.cy, values.r);
    }
    AffineMatrix matrix = open.matrix;
    if (values.transform) {
        const std::optional<AffineMatrix> own = read_svg_transform(*values.transform);
        if (!own) {
            note(place, unreadable_transform_text(*values.transform, true));
            return handler_.unknown_circle();
        }
        matrix = compose(matrix, *own);
    }
    const DrawnPoint centre = apply(matrix, values.cx, values.cy);
    const double radius = values.r * std::sqrt(std::fabs(determinant(matrix)));
    return handler_.circle(centre.x, centre.y, radius);
}

// Any element but a circle: a new frame where it changes what is drawn or
// where, else one more plain element in the open frame.
void CircleCollector::container(std::string_view local_name, const char* const* attributes,
                                const ElementPlace& place) {
    Frame& open = frames_.back();
    if (local_name.empty()) {
        ++open.plain;  // an element of another namespace: SVG draws nothing of it
        return;
    }
    if (is_undrawn_container(local_name)) {
        Frame hidden = open;
        hidden.drawn = false;
        hidden.plain = 0;
        frames_.push_back(hidden);
        return;
    }
    if (local_name == "svg") {
        svg_element(attributes, place);
        return;
    }
    const std::optional<std::string_view> transform = attribute(attributes, "transform");
    if (!transform || !open.placeable) {
        ++open.plain;
        return;
    }
    const std::optional<AffineMatrix> matrix = read_svg_transform(*transform);
    Frame inner = open;
    inner.plain = 0;
    if (!matrix) {
        push_unplaceable(inner, place, *transform);
        return;
    }
    push_transformed(inner, *matrix);
}

// An svg element: the outermost one sets the root's user units and only its
// transform applies; a nested one adds its viewport.
void CircleCollector::svg_element(const char* const* attributes, const ElementPlace& place) {
    Frame inner = frames_.back();
    inner.plain = 0;
    const bool nested = inner.inside_svg;
    inner.inside_svg = true;
    if (!inner.placeable) {
        frames_.push_back(inner);
        return;
    }
    AffineMatrix matrix;
    const std::optional<std::string_view> transform = attribute(attributes, "transform");
    if (transform) {
        const std::optional<AffineMatrix> own = read_svg_transform(*transform);
        if (!own) {
            push_unplaceable(inner, place, *transform);
            return;
        }
        matrix = *own;
    }
    if (nested) {
        const Viewport viewport = nested_viewport(viewport_attributes(attributes));
        if (viewport.kind == ViewportKind::HIDDEN) {
            inner.drawn = false;
        } else if (viewport.kind == ViewportKind::NOT_HANDLED) {
            note(place, "a nested svg with " + std::string(viewport.reason) +
                            " is not handled; the circles inside are unknown positions");
            inner.placeable = false;
        }
        matrix = compose(matrix, viewport.matrix);
    }
    if (!transform && !nested) {
        frames_.push_back(inner);
        return;
    }
    push_transformed(inner, matrix);
}

void CircleCollector::push_transformed(Frame frame, const AffineMatrix& matrix) {
    frame.matrix = frame.identity ? matrix : compose(frame.matrix, matrix);
    frame.identity = false;
    frames_.push_back(frame);
}

// An element whose transform cannot be read: a note, and every circle
// inside it is an unknown position.
void CircleCollector::push_unplaceable(Frame frame, const ElementPlace& place,
                                       std::string_view transform) {
    note(place, unreadable_transform_text(transform, false));
    frame.placeable = false;
    frames_.push_back(frame);
}

void CircleCollector::note(const ElementPlace& place, std::string_view text) {
    handler_.note(placed_note(drawing_name_, place.line(), place.column(), text));
}
