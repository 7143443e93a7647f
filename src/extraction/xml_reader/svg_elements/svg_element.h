#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// An element as the XML reader draws it: what kind of SVG element it is,
// whether it is hidden, and the values of the attributes that place
// circles or refer to other elements. It holds views of the texts it was
// read from, which must outlive it.

// expat's names of elements and attributes in a namespace: the namespace,
// this separator, the local name.
constexpr char XML_NAMESPACE_SEPARATOR = '\n';

enum class ElementKind : std::uint8_t {
    OTHER,        // any other element of SVG (g, a, path, ...)
    FOREIGN,      // an element of another namespace, which SVG does not draw
    UNDEFINED,    // a name of SVG's namespace (or of none) that SVG does not define
    DESCRIPTION,  // title, desc or metadata, which a switch does not choose
    SWITCH,
    CIRCLE,
    SVG,
    USE,
    SYMBOL,
    DEFS,
    CLIP_PATH,
    MASK,
    PATTERN,
    MARKER,
};

constexpr std::uint8_t ELEMENT_KINDS = 14;

enum class SvgAttribute : std::uint8_t {
    CX,
    CY,
    R,
    TRANSFORM,
    X,
    Y,
    WIDTH,
    HEIGHT,
    VIEW_BOX,
    PRESERVE_ASPECT_RATIO,
    HREF,  // href, or xlink:href where href is absent
    ID,
    TRANSFORM_ORIGIN,    // from the style, or else the attribute
    TRANSFORM_PROPERTY,  // the transform of the style, which replaces the attribute's
    REQUIRED_EXTENSIONS,
    SYSTEM_LANGUAGE,
};

constexpr std::size_t SVG_ATTRIBUTES = 16;

class SvgElement {
  public:
    ElementKind kind = ElementKind::OTHER;
    bool hidden = false;  // display:none, as an attribute or in its style

    // The attribute's value, if the element has it.
    [[nodiscard]] std::optional<std::string_view> value(SvgAttribute name) const {
        const std::string_view text = values_[static_cast<std::size_t>(name)];
        if (text.data() == nullptr) {
            return std::nullopt;
        }
        return text;
    }
    // Sets the attribute's value; a text of a null pointer removes it.
    void set(SvgAttribute name, std::string_view text) {
        values_[static_cast<std::size_t>(name)] = text;
    }

  private:
    std::array<std::string_view, SVG_ATTRIBUTES> values_{};
};

// The element as expat reports it: its name (see XML_NAMESPACE_SEPARATOR)
// and its attributes as pairs of name and value ended by a null pointer.
// Elements of the SVG namespace or of no namespace are of SVG; attributes
// count in no namespace, and href in XLink's too. The inline style gives
// display, transform-origin and transform (see inline_style.h).
SvgElement read_svg_element(const char* name, const char* const* attributes);
