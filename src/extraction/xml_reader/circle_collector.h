#pragma once

#include "extraction/xml_reader/budget_allocator.h"
#include "extraction/xml_reader/element_place.h"
#include "extraction/xml_reader/left_out/left_out_tally.h"
#include "extraction/xml_reader/svg_elements/svg_element.h"
#include "extraction/xml_reader/svg_values/affine_matrix.h"
#include "extraction/xml_reader/svg_values/svg_viewport.h"
#include "extraction/xml_reader/use_expansion/element_log.h"
#include "extraction/xml_reader/xml_circle_handler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The width and height of a use, which replace those of the symbol or svg
// it draws.
struct UseSizes {
    std::optional<std::string_view> width;
    std::optional<std::string_view> height;
};

// How an element reaches the collector.
struct ElementOrigin {
    std::optional<ElementLog::Offset> library;  // its record in the library, if it has one
    bool through_use = false;                   // played back for a use, not read from the drawing
    const UseSizes* use_target = nullptr;       // for the element a use draws: the use's sizes
};

enum class CollectorStep {
    GO_ON,
    STOP,      // the handler asked to stop
    DRAW_USE,  // a use to draw here: play what it refers to, then call use_drawn()
};

// Follows the elements of a drawing, and those that uses play back in
// their place, knows the transform in force and whether circles are drawn
// there, and hands every drawn circle to the handler:
// - nothing inside defs, symbol, clipPath, mask, pattern or marker is
//   drawn, unless a use plays it back; a symbol that a use draws is a
//   viewport, as a nested svg;
// - nothing is drawn inside an element of display none, a circle, a use,
//   a viewport of zero size, an element SVG does not define, an element
//   whose conditions fail for the reader's language, or a child of a
//   switch other than the first whose conditions pass
//   (switch_conditions.h, for the language the reader is given); the tally counts every
//   circle left out so;
// - every element's transform (its style's transform property, else its
//   attribute, about its transform-origin) applies to what is inside it,
//   and a circle's to itself; a nested svg adds its viewport (see
//   svg_viewport.h), a use its transform and then its x and y;
// - percentages are of the nearest viewport's size: x, cx and width of its
//   width, y, cy and height of its height, r of its diagonal over the
//   square root of 2; the root's viewport is its viewBox, else its width
//   and height; a transform-origin's and a transform property's are of
//   the same box (the view-box of CSS Transforms);
// - a transform, an offset or a viewport that cannot be applied gives one
//   note, and every circle inside it is an unknown position; an element
//   that uses draw many times gives its notes once.
// The memory it holds grows only with elements that are open at once and
// change one of these, never with the drawing's length; it is counted in the
// XML memory budget in force, and start_element throws std::bad_alloc when
// the budget refuses it.
class CircleCollector {
  public:
    // `drawn_place` is pointed at each circle as it is handed to the handler;
    // `language` is the one a systemLanguage is compared with.
    CircleCollector(std::string_view drawing_name, XmlCircleHandler& handler, LeftOutTally& tally,
                    ElementLog& library, RelayedPlace& drawn_place, std::string_view language);

    // An element starts.
    CollectorStep start_element(const SvgElement& element, const ElementPlace& place,
                                const ElementOrigin& origin);
    // The element last started and not yet ended ends.
    void end_element();
    // The use whose start returned DRAW_USE has drawn what it refers to,
    // or nothing: what follows inside it is its own content, not drawn.
    void use_drawn();

    // A note on the element last started, at this place. The notes of an
    // element the library holds are given the first time it is drawn only,
    // however many uses draw it again.
    void note(const ElementPlace& place, std::string_view text);
    // False when note() would give nothing: texts need not be made.
    [[nodiscard]] bool notes_wanted() const {
        return !noted_before_;
    }

  private:
    struct Frame {
        AffineMatrix matrix;                    // from this element's user units to the root's
        std::optional<ViewportSize> viewport;   // the nearest viewport's size, when known
        std::uint64_t plain = 0;                // elements open inside that changed none of these
        bool identity = true;                   // matrix is the identity: values pass unchanged
        bool placeable = true;                  // false under a transform that could not be read
        bool inside_svg = false;                // an svg element is open
        bool switch_open = false;               // a switch: its children are chosen
        bool switch_chose = false;              // the switch has chosen one of its children
        std::optional<LeftOutReason> left_out;  // why circles here give no node
    };

    CollectorStep circle(const SvgElement& element, const ElementPlace& place,
                         const ElementOrigin& origin);
    [[nodiscard]] Frame child_frame() const;
    bool chosen_by_switch(const SvgElement& element);
    CollectorStep left_out_element(const SvgElement& element, const ElementOrigin& origin,
                                   LeftOutReason reason);
    void left_in_place(LeftOutReason place, const ElementOrigin& origin);
    CollectorStep use_element(const SvgElement& element, const ElementPlace& place);
    void plain_element(const SvgElement& element, const ElementPlace& place);
    void switch_element(const SvgElement& element, const ElementPlace& place);
    void svg_element(const SvgElement& element, const ElementPlace& place, const UseSizes* sizes);
    void symbol_viewport(const SvgElement& element, const ElementPlace& place,
                         const UseSizes& sizes);
    void push_viewport(Frame inner, const SvgElement& element, const ElementPlace& place,
                       const UseSizes* sizes, std::string_view what, AffineMatrix matrix);
    void push_left_out(LeftOutReason reason);
    void push_transformed(Frame frame, const AffineMatrix& matrix);
    void push_unplaceable(Frame frame, const ElementPlace& place, std::string_view text);

    std::string_view drawing_name_;
    XmlCircleHandler& handler_;
    LeftOutTally& tally_;
    ElementLog& library_;
    RelayedPlace& drawn_place_;
    std::string language_;                      // the reader's, for systemLanguage
    std::optional<ElementLog::Offset> noting_;  // the library's entry of the element last started
    bool noted_before_ = false;                 // its notes were given when it was drawn before
    std::vector<Frame, BudgetAllocator<Frame, MemoryHolder::OPEN_ELEMENTS>> frames_;
};
