#pragma once

#include "extraction/xml_reader/budget_allocator.h"
#include "extraction/xml_reader/circle_collector.h"
#include "extraction/xml_reader/xml_circle_handler.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

// Notes for the entity references that expat leaves out without an error.
// When part of a drawing's DTD is outside it (an external subset, or a
// parameter entity that is never read), expat takes a reference to an entity
// that no declaration defines for one declared there, and leaves it out: in
// text it says so (XML_SetSkippedEntityHandler), in an attribute value it
// says nothing. So the general entities declared are written down, and in
// such a drawing every start tag that holds a reference is looked at as the
// drawing writes it. A drawing whose whole DTD expat sees needs none of this:
// expat refuses the reference itself. The names written down are counted in
// the XML memory budget; declared() throws std::bad_alloc when it refuses.
class UndeclaredEntities {
  public:
    // Notes go to `handler`, named after the drawing.
    UndeclaredEntities(std::string_view drawing_name, XmlCircleHandler& handler);

    // The DTD declares the general entity `name`, as expat reads it.
    void declared(std::string_view name);
    // expat found the drawing's DTD partly outside it.
    void dtd_partly_outside();
    // The XML declaration names the drawing's encoding.
    void encoding(std::string_view name);

    // True when start tags holding a reference must be looked at.
    [[nodiscard]] bool watches_start_tags() const {
        return dtd_partly_outside_;
    }
    // expat left the reference to `name` out of the text.
    void skipped_in_text(std::string_view name, const ElementPlace& place);
    // Notes every reference in the start tag's values, as the drawing
    // holds them (`raw`), to an entity that neither XML nor the DTD defines.
    void check_start_tag(std::string_view raw, const ElementPlace& place);

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    using Name = std::basic_string<char, std::char_traits<char>,
                                   BudgetAllocator<char, MemoryHolder::ENTITY_NAMES>>;

    [[nodiscard]] bool is_defined(std::string_view name) const;
    void note_undeclared(std::string_view tag, const ElementPlace& place);
    void note(const ElementPlace& place, std::string_view where, std::string_view name);

    std::string_view drawing_name_;
    XmlCircleHandler& handler_;
    std::unordered_set<Name, NameHash, std::equal_to<>,
                       BudgetAllocator<Name, MemoryHolder::ENTITY_NAMES>>
        declared_;
    bool dtd_partly_outside_ = false;
    bool latin1_ = false;
};
