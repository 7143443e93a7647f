#include "extraction/xml_reader/circle_collector.h"

#include "extraction/xml_reader/attribute_text.h"
#include "extraction/xml_reader/placed_note.h"
#include "extraction/xml_reader/svg_elements/element_transform.h"
#include "extraction/xml_reader/svg_elements/switch_conditions.h"
#include "extraction/xml_reader/svg_values/viewport_length.h"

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
    std::string_view bad_name;  // the first value that cannot be placed
    std::string_view bad_value;
};

void read_length(const SvgElement& element, SvgAttribute name, std::string_view shown_name,
                 Extent extent, const std::optional<ViewportSize>& viewport, double& into,
                 CircleValues& values) {
    const std::optional<std::string_view> value = element.value(name);
    if (!value) {
        return;
    }
    const std::optional<double> length = length_in_viewport(*value, viewport, extent);
    if (length) {
        into = *length;
    } else if (values.bad_name.empty()) {
        values.bad_name = shown_name;
        values.bad_value = *value;
    }
}

CircleValues read_circle_values(const SvgElement& element,
                                const std::optional<ViewportSize>& viewport) {
    CircleValues values;
    read_length(element, SvgAttribute::CX, "cx", Extent::WIDTH, viewport, values.cx, values);
    read_length(element, SvgAttribute::CY, "cy", Extent::HEIGHT, viewport, values.cy, values);
    read_length(element, SvgAttribute::R, "r", Extent::DIAGONAL, viewport, values.r, values);
    return values;
}

// The note for a transform that cannot be applied, on an element that is
// not a circle: it concerns the circles inside.
std::string inside_text(const std::string& failure) {
    return failure + "; the circles inside are unknown positions";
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

}  // namespace

CircleCollector::CircleCollector(std::string_view drawing_name, XmlCircleHandler& handler,
                                 LeftOutTally& tally, ElementLog& library,
                                 RelayedPlace& drawn_place, std::string_view language)
    : drawing_name_(drawing_name),
      handler_(handler),
      tally_(tally),
      library_(library),
      drawn_place_(drawn_place),
      language_(language),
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
    if (!open.left_out &&
        (open.switch_open && open.plain == 0 ? !chosen_by_switch(element)
                                             : !conditions_pass(element, language_))) {
        return left_out_element(element, origin, LeftOutReason::NOT_CHOSEN);
    }
    if (element.kind == ElementKind::FOREIGN) {
        ++open.plain;  // SVG draws nothing of another namespace's element
        return CollectorStep::GO_ON;
    }
    if (open.left_out || element.hidden) {
        return left_out_element(element, origin, open.left_out.value_or(LeftOutReason::HIDDEN));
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
        case ElementKind::SWITCH:
            switch_element(element, place);
            return CollectorStep::GO_ON;
        case ElementKind::UNDEFINED:
            push_left_out(LeftOutReason::UNDEFINED_ELEMENT);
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

// The frame for an element inside the open one: all that is in force
// there, and none of the open element's own counts.
CircleCollector::Frame CircleCollector::child_frame() const {
    Frame inner = frames_.back();
    inner.plain = 0;
    inner.switch_open = false;
    inner.switch_chose = false;
    return inner;
}

// For a child of the open switch: true when it is the one the switch
// draws, the first element whose conditions pass that is neither of
// another namespace, nor undefined, nor a title, desc or metadata.
bool CircleCollector::chosen_by_switch(const SvgElement& element) {
    Frame& open = frames_.back();
    const ElementKind kind = element.kind;
    if (open.switch_chose || kind == ElementKind::FOREIGN || kind == ElementKind::UNDEFINED ||
        kind == ElementKind::DESCRIPTION || !conditions_pass(element, language_)) {
        return false;
    }
    open.switch_chose = true;
    return true;
}

// A drawn circle: a node at its centre, or an unknown position.
CollectorStep CircleCollector::circle(const SvgElement& element, const ElementPlace& place,
                                      const ElementOrigin& origin) {
    if (origin.through_use && origin.library) {
        tally_.drawn_through_use(*origin.library);
    }
    Frame inside = child_frame();
    inside.left_out = LeftOutReason::NESTED;  // SVG draws nothing inside a circle
    frames_.push_back(inside);
    const Frame& open = frames_[frames_.size() - 2];
    drawn_place_.relay(place);
    bool go_on = true;
    const CircleValues values = read_circle_values(element, open.viewport);
    if (!open.placeable) {
        go_on = handler_.unknown_circle();
    } else if (!values.bad_name.empty()) {
        if (notes_wanted()) {
            note(place, attribute_text(values.bad_name, values.bad_value) +
                            " is not a number dravik can place");
        }
        go_on = handler_.unknown_circle();
    } else if (!has_transform(element) && open.identity) {
        go_on = handler_.circle(values.cx, values.cy, values.r);
    } else {
        const OwnTransform own = own_transform(element, open.viewport);
        if (own.present && !own.matrix) {
            note(place, own.failure);
            go_on = handler_.unknown_circle();
        } else {
            const AffineMatrix matrix = compose(open.matrix, own.matrix.value_or(AffineMatrix{}));
            const DrawnPoint centre = apply(matrix, values.cx, values.cy);
            const double radius = values.r * std::sqrt(std::fabs(determinant(matrix)));
            go_on = handler_.circle(centre.x, centre.y, radius);
        }
    }
    return go_on ? CollectorStep::GO_ON : CollectorStep::STOP;
}

// An element where circles give no node, or one that is left out itself
// (hidden, or not chosen by its switch): it keeps the structure (a use is
// still played back, so that its circles are counted) and counts a circle
// for `reason`.
CollectorStep CircleCollector::left_out_element(const SvgElement& element,
                                                const ElementOrigin& origin, LeftOutReason reason) {
    Frame& open = frames_.back();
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
    Frame inner = child_frame();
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

// A use: its transform, then a translation by its x and y (lengths or
// percentages of the viewport), apply to what it draws.
CollectorStep CircleCollector::use_element(const SvgElement& element, const ElementPlace& place) {
    Frame inner = child_frame();
    if (!inner.placeable) {
        frames_.push_back(inner);
        return CollectorStep::DRAW_USE;
    }
    const OwnTransform own = own_transform(element, inner.viewport);
    if (own.present && !own.matrix) {
        push_unplaceable(inner, place, inside_text(own.failure));
        return CollectorStep::DRAW_USE;
    }
    DrawnPoint offset{0.0, 0.0};
    for (const SvgAttribute name : {SvgAttribute::X, SvgAttribute::Y}) {
        const std::optional<std::string_view> value = element.value(name);
        if (!value) {
            continue;
        }
        const bool is_x = name == SvgAttribute::X;
        const std::optional<double> length =
            length_in_viewport(*value, inner.viewport, is_x ? Extent::WIDTH : Extent::HEIGHT);
        if (!length) {
            push_unplaceable(inner, place,
                             attribute_text(is_x ? "x" : "y", *value) +
                                 " is not a length dravik can place; the circles of this use "
                                 "are unknown positions");
            return CollectorStep::DRAW_USE;
        }
        (is_x ? offset.x : offset.y) = *length;
    }
    push_transformed(inner,
                     compose(own.matrix.value_or(AffineMatrix{}), translation(offset.x, offset.y)));
    return CollectorStep::DRAW_USE;
}

// Any other element of SVG: a new frame where its transform changes where
// circles are drawn, else one more plain element in the open frame.
void CircleCollector::plain_element(const SvgElement& element, const ElementPlace& place) {
    Frame& open = frames_.back();
    if (!has_transform(element) || !open.placeable) {
        ++open.plain;
        return;
    }
    const OwnTransform own = own_transform(element, open.viewport);
    if (!own.matrix) {
        push_unplaceable(child_frame(), place, inside_text(own.failure));
        return;
    }
    push_transformed(child_frame(), *own.matrix);
}

// A switch: a frame of its own, whose children it chooses from, after its
// transform.
void CircleCollector::switch_element(const SvgElement& element, const ElementPlace& place) {
    Frame inner = child_frame();
    inner.switch_open = true;
    if (!has_transform(element) || !inner.placeable) {
        frames_.push_back(inner);
        return;
    }
    const OwnTransform own = own_transform(element, inner.viewport);
    if (!own.matrix) {
        push_unplaceable(inner, place, inside_text(own.failure));
        return;
    }
    push_transformed(inner, *own.matrix);
}

// An svg element: the outermost one sets the root's user units and its
// viewport's size, and only its transform applies; a nested one adds its
// viewport, with the sizes of the use that draws it if one does.
void CircleCollector::svg_element(const SvgElement& element, const ElementPlace& place,
                                  const UseSizes* sizes) {
    Frame inner = child_frame();
    const bool nested = inner.inside_svg;
    inner.inside_svg = true;
    if (!inner.placeable) {
        frames_.push_back(inner);
        return;
    }
    if (!nested) {
        inner.viewport = root_viewport(viewport_attributes(element, sizes));
    }
    const OwnTransform own = own_transform(element, inner.viewport);
    if (own.present && !own.matrix) {
        push_unplaceable(inner, place, inside_text(own.failure));
        return;
    }
    const AffineMatrix matrix = own.matrix.value_or(AffineMatrix{});
    if (nested) {
        push_viewport(inner, element, place, sizes, "a nested svg", matrix);
        return;
    }
    if (!own.present) {
        frames_.push_back(inner);
        return;
    }
    push_transformed(inner, matrix);
}

// A symbol that a use draws: a viewport, as a nested svg.
void CircleCollector::symbol_viewport(const SvgElement& element, const ElementPlace& place,
                                      const UseSizes& sizes) {
    Frame inner = child_frame();
    inner.inside_svg = true;
    if (!inner.placeable) {
        frames_.push_back(inner);
        return;
    }
    push_viewport(inner, element, place, &sizes, "a symbol", AffineMatrix{});
}

// The frame inside a viewport (`what` names its element in the note when
// it cannot be placed), after `matrix`; `inner` holds the outer viewport's
// size, which the viewport's percentages are of.
void CircleCollector::push_viewport(Frame inner, const SvgElement& element,
                                    const ElementPlace& place, const UseSizes* sizes,
                                    std::string_view what, AffineMatrix matrix) {
    const Viewport viewport = nested_viewport(viewport_attributes(element, sizes), inner.viewport);
    inner.viewport = viewport.size;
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
    Frame inner = child_frame();
    inner.left_out = reason;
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
