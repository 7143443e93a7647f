#pragma once

#include <string>
#include <string_view>
#include <vector>

// A reference to a general entity, &name;, as a start tag writes it in an
// attribute value.
struct TagReference {
    std::string_view attribute;  // the attribute's name
    std::string_view entity;     // the entity's name, without & and ;
};

// The entity references written in the attribute values of a well-formed
// start tag (its text as UTF-8, from < to >), in order; character
// references (&#49;) are left out.
std::vector<TagReference> start_tag_references(std::string_view tag);

// The text of a start tag as the drawing holds it, in UTF-8: text in UTF-16
// (told by the 0 byte beside its first character, <) is decoded, either end
// first; text in ISO-8859-1 when `latin1`; any other text (UTF-8, US-ASCII)
// is kept as it is.
std::string start_tag_as_utf8(std::string_view raw, bool latin1);
