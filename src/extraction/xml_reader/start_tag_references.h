#pragma once

#include "extraction/xml_reader/budget_allocator.h"

#include <functional>
#include <string>
#include <string_view>

// A reference to a general entity, &name;, as a start tag writes it in an
// attribute value.
struct TagReference {
    std::string_view attribute;  // the attribute's name
    std::string_view entity;     // the entity's name, without & and ;
};

// Calls `found` for every entity reference written in the attribute values
// of a well-formed start tag (its text as UTF-8, from < to >), in order;
// character references (&#49;) are left out.
void for_each_tag_reference(std::string_view tag,
                            const std::function<void(const TagReference&)>& found);

// A start tag's text in UTF-8, counted in the XML memory budget.
using StartTagCopy =
    std::basic_string<char, std::char_traits<char>, BudgetAllocator<char, MemoryHolder::TAG_COPY>>;

// True when the start tag, as the drawing holds it, is UTF-8 already: not
// UTF-16 (told by the 0 byte beside its first character, <), and not
// ISO-8859-1 (`latin1`, from the XML declaration).
bool is_utf8_start_tag(std::string_view raw, bool latin1);

// The text of a start tag that is not UTF-8 in UTF-8: UTF-16, either end
// first, or else ISO-8859-1.
StartTagCopy start_tag_as_utf8(std::string_view raw);
