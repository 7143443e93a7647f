#include "extraction/xml_reader/circle_collector.h"

#include "extraction/xml_reader/attribute_text.h"
#include "extraction/xml_reader/placed_note.h"
#include "extraction/xml_reader/svg_values/svg_length.h"
#include "extraction/xml_reader/svg_values/svg_transform.h"
#include "extraction/xml_reader/svg_values/svg_viewport.h"

#include <cmath>
#include <string>

namespace {

// The place that keeps circles from being drawn, for the elements that are
// such places: a symbol only where no use draws it.
std::optional<LeftOutReason> undrawn_place(ElementKind kind, const ElementOrigin& origin) {
    switch (kind) {
        case ElementKind::DEFS:
            return LeftOutReason::IN_DEFS;
        case ElementKind::SYMBOL:
            if (origin.use_target != nullptr) {
                return std::nullopt;
            }
            return LeftOutReason::IN_SYMBOL;
        case ElementKind::CLIP_PATH:
            return LeftOutReason::IN_CLIP_PATH;
        case ElementKind::MASK:
            return LeftOutReason::IN_MASK;
        case ElementKind::PATTERN:
            return LeftOutReason::IN_PATTERN;
        case ElementKind::MARKER:
            return LeftOutReason::IN_MARKER;
        default:
            return std::nullopt;
    }
}

// A circle's values as read: cx and cy 0 and r 0 when absent.
struct CircleValues {
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    std::string_view bad_name;  // the first value that is not a length
    std::string_view bad_value;
};

void read_length(const SvgElement& element, SvgAttribute name, std::string_view shown_name,
                 double& into, CircleValues& values) {
    const std::optional<std::string_view> value = element.value(name);
    if (!value) {
        return;
    }
    const std::optional<double> length = read_svg_length(*value);
    if (length) {
        into = *length;
    } else if (values.bad_name.empty()) {
        values.bad_name = shown_name;
        values.bad_value = *value;
    }
}

CircleValues read_circle_values(const SvgElement& element) {
    CircleValues values;
    read_length(element, SvgAttribute::CX, "cx", values.cx, values);
    read_length(element, SvgAttribute::CY, "cy", values.cy, values);
    read_length(element, SvgAttribute::R, "r", values.r, values);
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

ViewportAttributes viewport_attributes(const SvgElement& element, const UseSizes* sizes) {
    ViewportAttributes attributes{
        element.value(SvgAttribute::X),        element.value(SvgAttribute::Y),
        element.value(SvgAttribute::WIDTH),    element.value(SvgAttribute::HEIGHT),
        element.value(SvgAttribute::VIEW_BOX), element.value(SvgAttribute::PRESERVE_ASPECT_RATIO),
    };
    if (sizes != nullptr && sizes->width) {
        attributes.width = sizes->width;
    }
    if (sizes != nullptr && sizes->height) {
        attributes.height = sizes->height;
    }
    return attributes;
}

// A use's x or y: 0 when absent, nothing when it is not a length.
std::optional<double> use_offset(const SvgElement& element, SvgAttribute name) {
    const std::optional<std::string_view> value = element.value(name);
    return value ? read_svg_length(*value) : 0.0;
}

}  // namespace

CircleCollector::CircleCollector(std::string_view drawing_name, XmlCircleHandler& handler,
                                 LeftOutTally& tally, ElementLog& library,
                                 RelayedPlace& drawn_place)
    : drawing_name_(drawing_name),
      handler_(handler),
      tally_(tally),
      library_(library),
      drawn_place_(drawn_place),
      frames_(1) {}

CollectorStep CircleCollector::start_element(const SvgElement& element, const ElementPlace& place,
                                             const ElementOrigin& origin) {
    noting_ = origin.library;
    noted_before_ = noting_ && library_.noted(*noting_);
    Frame& open = frames_.back();
    if (const std::optional<LeftOutReason> undrawn = undrawn_place(element.kind, origin)) {
        push_left_out(*undrawn);  // the innermost place names why its circles are not drawn
        return CollectorStep::GO_ON;
    }
    if (open.left_out && is_undrawn_place(*open.left_out)) {
        if (element.kind == ElementKind::CIRCLE) {
            left_in_place(*open.left_out, origin);
        }
        ++open.plain;
        return CollectorStep::GO_ON;
    }
    if (element.kind == ElementKind::FOREIGN) {
        ++open.plain;  // SVG draws nothing of another namespace's element
        return CollectorStep::GO_ON;
    }
    if (open.left_out || element.hidden) {
        return left_out_element(element, origin);
    }
    switch (element.kind) {
        case ElementKind::CIRCLE:
            return circle(element, place, origin);
        case ElementKind::USE:
            return use_element(element, place);
        case ElementKind::SVG:
            svg_element(element, place, origin.use_target);
            return CollectorStep::GO_ON;
        case ElementKind::SYMBOL:
            symbol_viewport(element, place, *origin.use_target);
            return CollectorStep::GO_ON;
        default:
            plain_element(element, place);
            return CollectorStep::GO_ON;
    }
}

void CircleCollector::end_element() {
    Frame& open = frames_.back();
    if (open.plain > 0) {
        --open.plain;
    } else if (frames_.size() > 1) {
        frames_.pop_back();
    }
}

void CircleCollector::use_drawn() {
    Frame& use = frames_.back();
    use.left_out = use.left_out.value_or(LeftOutReason::NESTED);
}

// A drawn circle: a node at its centre, or an unknown position.
CollectorStep CircleCollector::circle(const SvgElement& element, const ElementPlace& place,
                                      const ElementOrigin& origin) {
    if (origin.through_use && origin.library) {
        tally_.drawn_through_use(*origin.library);
    }
    Frame inside = frames_.back();
    inside.left_out = LeftOutReason::NESTED;  // SVG draws nothing inside a circle
    inside.plain = 0;
    frames_.push_back(inside);
    const Frame& open = frames_[frames_.size() - 2];
    drawn_place_.relay(place);
    bool go_on = true;
    const std::optional<std::string_view> transform = element.value(SvgAttribute::TRANSFORM);
    const CircleValues values = read_circle_values(element);
    if (!open.placeable) {
        go_on = handler_.unknown_circle();
    } else if (!values.bad_name.empty()) {
        if (notes_wanted()) {
            note(place, attribute_text(values.bad_name, values.bad_value) +
                            " is not a number dravik can place");
        }
        go_on = handler_.unknown_circle();
    } else if (!transform && open.identity) {
        go_on = handler_.circle(values.cx, values.cy, values.r);
    } else {
        AffineMatrix matrix = open.matrix;
        const std::optional<AffineMatrix> own =
            transform ? read_svg_transform(*transform) : AffineMatrix{};
        if (!own) {
            note(place, unreadable_transform_text(*transform, true));
            go_on = handler_.unknown_circle();
        } else {
            matrix = compose(matrix, *own);
            const DrawnPoint centre = apply(matrix, values.cx, values.cy);
            const double radius = values.r * std::sqrt(std::fabs(determinant(matrix)));
            go_on = handler_.circle(centre.x, centre.y, radius);
        }
    }
    return go_on ? CollectorStep::GO_ON : CollectorStep::STOP;
}

// An element where circles give no node, or one that is hidden itself: it
// keeps the structure (a use is still played back, so that its circles are
// counted) and counts a circle for the reason in force.
CollectorStep CircleCollector::left_out_element(const SvgElement& element,
                                                const ElementOrigin& origin) {
    Frame& open = frames_.back();
    const LeftOutReason reason = open.left_out.value_or(LeftOutReason::HIDDEN);
    const ElementKind kind = element.kind;
    if (kind == ElementKind::CIRCLE) {
        tally_.count(reason);
        if (origin.through_use && origin.library) {
            tally_.drawn_through_use(*origin.library);
        }
    }
    const bool opens_frame = kind == ElementKind::CIRCLE || kind == ElementKind::USE ||
                             kind == ElementKind::SVG || kind == ElementKind::SYMBOL ||
                             !open.left_out;
    if (!opens_frame) {
        ++open.plain;
        return CollectorStep::GO_ON;
    }
    Frame inner = open;
    inner.plain = 0;
    inner.left_out = reason;
    inner.inside_svg = inner.inside_svg || kind == ElementKind::SVG;
    frames_.push_back(inner);
    return kind == ElementKind::USE ? CollectorStep::DRAW_USE : CollectorStep::GO_ON;
}

// A circle of the drawing inside an undrawn place: left out for good,
// unless it is recorded, and so may still be drawn through a use.
void CircleCollector::left_in_place(LeftOutReason place, const ElementOrigin& origin) {
    if (origin.through_use) {
        return;  // counted where the drawing itself holds it
    }
    if (origin.library) {
        tally_.sits_in_place(*origin.library, place);
    } else {
        tally_.count(place);
    }
}

// A use: its transform, then a translation by its x and y, apply to what
// it draws.
CollectorStep CircleCollector::use_element(const SvgElement& element, const ElementPlace& place) {
    Frame inner = frames_.back();
    inner.plain = 0;
    if (!inner.placeable) {
        frames_.push_back(inner);
        return CollectorStep::DRAW_USE;
    }
    AffineMatrix matrix;
    if (const std::optional<std::string_view> transform = element.value(SvgAttribute::TRANSFORM)) {
        const std::optional<AffineMatrix> own = read_svg_transform(*transform);
        if (!own) {
            push_unplaceable(inner, place, unreadable_transform_text(*transform, false));
            return CollectorStep::DRAW_USE;
        }
        matrix = *own;
    }
    for (const SvgAttribute name : {SvgAttribute::X, SvgAttribute::Y}) {
        if (!use_offset(element, name)) {
            push_unplaceable(
                inner, place,
                attribute_text(name == SvgAttribute::X ? "x" : "y", *element.value(name)) +
                    " is not a length dravik can place; the circles of this use "
                    "are unknown positions");
            return CollectorStep::DRAW_USE;
        }
    }
    matrix = compose(matrix, translation(*use_offset(element, SvgAttribute::X),
                                         *use_offset(element, SvgAttribute::Y)));
    push_transformed(inner, matrix);
    return CollectorStep::DRAW_USE;
}

// Any other element of SVG: a new frame where its transform changes where
// circles are drawn, else one more plain element in the open frame.
void CircleCollector::plain_element(const SvgElement& element, const ElementPlace& place) {
    Frame& open = frames_.back();
    const std::optional<std::string_view> transform = element.value(SvgAttribute::TRANSFORM);
    if (!transform || !open.placeable) {
        ++open.plain;
        return;
    }
    const std::optional<AffineMatrix> matrix = read_svg_transform(*transform);
    Frame inner = open;
    inner.plain = 0;
    if (!matrix) {
        push_unplaceable(inner, place, unreadable_transform_text(*transform, false));
        return;
    }
    push_transformed(inner, *matrix);
}

// An svg element: the outermost one sets the root's user units and only its
// transform applies; a nested one adds its viewport, with the sizes of the
// use that draws it if one does.
void CircleCollector::svg_element(const SvgElement& element, const ElementPlace& place,
                                  const UseSizes* sizes) {
    Frame inner = frames_.back();
    inner.plain = 0;
    const bool nested = inner.inside_svg;
    inner.inside_svg = true;
    if (!inner.placeable) {
        frames_.push_back(inner);
        return;
    }
    AffineMatrix matrix;
    const std::optional<std::string_view> transform = element.value(SvgAttribute::TRANSFORM);
    if (transform) {
        const std::optional<AffineMatrix> own = read_svg_transform(*transform);
        if (!own) {
            push_unplaceable(inner, place, unreadable_transform_text(*transform, false));
            return;
        }
        matrix = *own;
    }
    if (nested) {
        push_viewport(inner, element, place, sizes, "a nested svg", matrix);
        return;
    }
    if (!transform) {
        frames_.push_back(inner);
        return;
    }
    push_transformed(inner, matrix);
}

// A symbol that a use draws: a viewport, as a nested svg.
void CircleCollector::symbol_viewport(const SvgElement& element, const ElementPlace& place,
                                      const UseSizes& sizes) {
    Frame inner = frames_.back();
    inner.plain = 0;
    inner.inside_svg = true;
    if (!inner.placeable) {
        frames_.push_back(inner);
        return;
    }
    push_viewport(inner, element, place, &sizes, "a symbol", AffineMatrix{});
}

// The frame inside a viewport (`what` names its element in the note when
// it cannot be placed), after `matrix`.
void CircleCollector::push_viewport(Frame inner, const SvgElement& element,
                                    const ElementPlace& place, const UseSizes* sizes,
                                    std::string_view what, AffineMatrix matrix) {
    const Viewport viewport = nested_viewport(viewport_attributes(element, sizes));
    if (viewport.kind == ViewportKind::HIDDEN) {
        inner.left_out = LeftOutReason::EMPTY_VIEWPORT;
    } else if (viewport.kind == ViewportKind::NOT_HANDLED) {
        note(place, std::string(what) + " with " + std::string(viewport.reason) +
                        " is not handled; the circles inside are unknown positions");
        inner.placeable = false;
    }
    push_transformed(inner, compose(matrix, viewport.matrix));
}

void CircleCollector::push_left_out(LeftOutReason reason) {
    Frame inner = frames_.back();
    inner.left_out = reason;
    inner.plain = 0;
    frames_.push_back(inner);
}

void CircleCollector::push_transformed(Frame frame, const AffineMatrix& matrix) {
    frame.matrix = frame.identity ? matrix : compose(frame.matrix, matrix);
    frame.identity = false;
    frames_.push_back(frame);
}

// An element whose transform or offset cannot be applied: a note, and
// every circle inside it is an unknown position.
void CircleCollector::push_unplaceable(Frame frame, const ElementPlace& place,
                                       std::string_view text) {
    note(place, text);
    frame.placeable = false;
    frames_.push_back(frame);
}

void CircleCollector::note(const ElementPlace& place, std::string_view text) {
    if (noted_before_) {
        return;
    }
    if (noting_) {
        library_.set_noted(*noting_);
    }
    handler_.note(placed_note(drawing_name_, place.line(), place.column(), text));
}
