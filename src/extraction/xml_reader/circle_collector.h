#pragma once

#include "extraction/xml_reader/budget_allocator.h"
#include "extraction/xml_reader/svg_values/affine_matrix.h"
#include "extraction/xml_reader/xml_circle_handler.h"

#include <cstdint>
#include <string_view>
#include <vector>

// expat's names of elements in a namespace: the namespace, this separator,
// the local name.
constexpr char XML_NAMESPACE_SEPARATOR = '\n';

// Where the element being read starts, for notes; asked only when a note is
// written, since finding it costs a walk over the text read since the last.
class ElementPlace {
  public:
    ElementPlace() = default;
    ElementPlace(const ElementPlace&) = delete;
    ElementPlace& operator=(const ElementPlace&) = delete;
    virtual ~ElementPlace() = default;

    [[nodiscard]] virtual std::uint64_t line() const = 0;
    [[nodiscard]] virtual std::uint64_t column() const = 0;  // counted from 1
};

// Follows the elements of a drawing as the parser reports them, knows the
// transform in force and whether the elements are drawn, and hands every
// drawn circle to the handler:
// - circles, svg elements and the containers that are not drawn directly
//   (defs, symbol, clipPath, mask, pattern, marker) count in the SVG
//   namespace or in no namespace; elements of other namespaces are plain;
// - nothing inside such a container, nor inside a circle, is drawn;
// - every element's transform attribute applies to what is inside it, and a
//   circle's to itself; a nested svg adds its viewport (see svg_viewport.h);
// - a transform or a nested svg that cannot be applied gives one note, and
//   every circle inside it is an unknown position.
// The memory it holds grows only with elements that are open at once and
// change one of these, never with the drawing's length; it is counted in the
// XML memory budget in force, and start_element throws std::bad_alloc when
// the budget refuses it.
class CircleCollector {
  public:
    CircleCollector(std::string_view drawing_name, XmlCircleHandler& handler);

    // An element starts: its name as expat gives it, and its attributes as
    // pairs of name and value ended by a null pointer. Returns false when
    // the handler asked to stop.
    bool start_element(const char* name, const char* const* attributes, const ElementPlace& place);
    // The element last started and not yet ended ends.
    void end_element();

  private:
    struct Frame {
        AffineMatrix matrix;      // from this element's user units to the root's
        bool identity = true;     // matrix is the identity: values pass unchanged
        bool drawn = true;        // false inside a container that is not drawn
        bool placeable = true;    // false under a transform that could not be read
        bool inside_svg = false;  // an svg element is open
        std::uint64_t plain = 0;  // elements open inside that changed none of these
    };

    bool circle(const char* const* attributes, const ElementPlace& place);
    void container(std::string_view local_name, const char* const* attributes,
                   const ElementPlace& place);
    void svg_element(const char* const* attributes, const ElementPlace& place);
    void push_transformed(Frame frame, const AffineMatrix& matrix);
    void push_unplaceable(Frame frame, const ElementPlace& place, std::string_view transform);
    void note(const ElementPlace& place, std::string_view text);

    std::string_view drawing_name_;
    XmlCircleHandler& handler_;
    std::vector<Frame, BudgetAllocator<Frame, MemoryHolder::OPEN_ELEMENTS>> frames_;
};
