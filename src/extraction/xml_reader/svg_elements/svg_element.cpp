/*
 * Turns expat's name and attribute pairs into an SvgElement, in two stages. The loop over the
 * pairs stores what can be stored at once and sets display, style and xlink:href aside; these are
 * settled after the loop, because they depend on other attributes that may come in any order. The
 * element holds views of expat's strings and copies none of them.
 */
#include "extraction/xml_reader/svg_elements/svg_element.h"

#include "extraction/xml_reader/svg_elements/display_none.h"
#include "extraction/xml_reader/svg_elements/inline_style.h"
#include "extraction/xml_reader/svg_elements/svg_element_names.h"

namespace {

constexpr std::string_view SVG_NAMESPACE = "http://www.w3.org/2000/svg";
constexpr std::string_view XLINK_HREF = "http://www.w3.org/1999/xlink\nhref";
// XLINK_HREF has the separator written into its text, so a change of the separator must stop the
// build until that text is changed too.
static_assert(XML_NAMESPACE_SEPARATOR == '\n');

struct KindName {
    std::string_view name;
    ElementKind kind;
};

// Names match with their case: "clipPath" is found here, "clippath" is not. Kinds without a row,
// such as OTHER, come from kind_of itself.
constexpr KindName KIND_NAMES[] = {
    {"circle", ElementKind::CIRCLE},
    {"svg", ElementKind::SVG},
    {"use", ElementKind::USE},
    {"symbol", ElementKind::SYMBOL},
    {"defs", ElementKind::DEFS},
    {"clipPath", ElementKind::CLIP_PATH},
    {"mask", ElementKind::MASK},
    {"pattern", ElementKind::PATTERN},
    {"marker", ElementKind::MARKER},
    {"switch", ElementKind::SWITCH},
    {"title", ElementKind::DESCRIPTION},
    {"desc", ElementKind::DESCRIPTION},
    {"metadata", ElementKind::DESCRIPTION},
};

ElementKind kind_of(const char* name) {
    std::string_view local(name);
    const std::size_t separator = local.find(XML_NAMESPACE_SEPARATOR);
    if (separator != std::string_view::npos) {
        if (local.substr(0, separator) != SVG_NAMESPACE) {
            return ElementKind::FOREIGN;
        }
        local.remove_prefix(separator + 1);
    }
    for (const KindName& known : KIND_NAMES) {
        if (local == known.name) {
            return known.kind;
        }
    }
    // Reached by names without a row in the table, so that a known element such as "path" is told
    // from a misspelt one.
    return is_defined_svg_element(local) ? ElementKind::OTHER : ElementKind::UNDEFINED;
}

struct AttributeName {
    std::string_view name;
    SvgAttribute attribute;
};

constexpr AttributeName ATTRIBUTE_NAMES[] = {
    {"cx", SvgAttribute::CX},
    {"cy", SvgAttribute::CY},
    {"r", SvgAttribute::R},
    {"transform", SvgAttribute::TRANSFORM},
    {"x", SvgAttribute::X},
    {"y", SvgAttribute::Y},
    {"width", SvgAttribute::WIDTH},
    {"height", SvgAttribute::HEIGHT},
    {"viewBox", SvgAttribute::VIEW_BOX},
    {"preserveAspectRatio", SvgAttribute::PRESERVE_ASPECT_RATIO},
    {"href", SvgAttribute::HREF},
    {"id", SvgAttribute::ID},
    {"transform-origin", SvgAttribute::TRANSFORM_ORIGIN},
    {"requiredExtensions", SvgAttribute::REQUIRED_EXTENSIONS},
    {"systemLanguage", SvgAttribute::SYSTEM_LANGUAGE},
};

// The attributes read besides those of SvgAttribute.
struct OtherAttributes {
    std::optional<std::string_view> display;
    std::optional<std::string_view> style;
    std::optional<std::string_view> xlink_href;
};

void read_attribute(std::string_view name, std::string_view value, SvgElement& element,
                    OtherAttributes& others) {
    // The names are compared whole, so an attribute in a namespace, whose name begins with that
    // namespace, matches no row here.
    for (const AttributeName& known : ATTRIBUTE_NAMES) {
        if (name == known.name) {
            element.set(known.attribute, value);
            return;
        }
    }
    if (name == "style") {
        others.style = value;
    } else if (name == "display") {
        others.display = value;
    } else if (name == XLINK_HREF) {
        others.xlink_href = value;
    }
}

// The style's transform and transform-origin, which override the
// attributes: the origin in place of the attribute's, the transform beside
// it, since its syntax is another.
void set_style_transform(const InlineStyle& style, SvgElement& element) {
    // Replaces the value that the attribute may have left, so this must run after the attributes
    // are read.
    if (style.transform_origin) {
        element.set(SvgAttribute::TRANSFORM_ORIGIN, declared_value(*style.transform_origin));
    }
    if (style.transform) {
        element.set(SvgAttribute::TRANSFORM_PROPERTY, declared_value(*style.transform));
    }
}

}  // namespace

SvgElement read_svg_element(const char* name, const char* const* attributes) {
    SvgElement element;
    element.kind = kind_of(name);
    // A foreign element keeps its kind alone: its attributes are not read, and `hidden` stays
    // false.
    if (element.kind == ElementKind::FOREIGN) {
        return element;
    }
    OtherAttributes others;
    // The array holds name, value, name, value and then a null pointer, so only the name's place
    // is tested for the end.
    for (const char* const* pair = attributes; *pair != nullptr; pair += 2) {
        read_attribute(*pair, pair[1], element, others);
    }
    // An empty href still counts as present, because value() tests the pointer and not the length;
    // xlink:href then stays unused.
    if (!element.value(SvgAttribute::HREF) && others.xlink_href) {
        element.set(SvgAttribute::HREF, *others.xlink_href);
    }
    const InlineStyle style = others.style ? read_inline_style(*others.style) : InlineStyle{};
    // Passed on raw, since the callee trims the value itself; the transform values are trimmed in
    // set_style_transform.
    element.hidden = is_display_none_declared(others.display, style.display);
    set_style_transform(style, element);
    return element;
}
