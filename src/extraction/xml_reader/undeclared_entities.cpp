/*
 * Keeps what the DTD and the XML declaration say, and turns references to undefined entities into
 * notes for the handler. declared(), dtd_partly_outside() and encoding() only store state, so they
 * must be called before the start tags that depend on it are checked. A reference skipped in text
 * is noted directly, while those in a start tag are found by scanning the tag and are noted only
 * if is_defined() does not know them.
 */
#include "extraction/xml_reader/undeclared_entities.h"

#include "extraction/xml_reader/placed_note.h"
#include "extraction/xml_reader/start_tag_references.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

// The entities that XML itself defines.
bool is_predefined(std::string_view name) {
    constexpr std::array<std::string_view, 5> PREDEFINED{"lt", "gt", "amp", "apos", "quot"};
    return std::ranges::find(PREDEFINED, name) != PREDEFINED.end();
}

bool names_latin1(std::string_view encoding) {
    constexpr std::string_view LATIN1 = "iso-8859-1";
    // Lengths must agree too, so "iso-8859-15" does not match. The cast is needed because tolower
    // is undefined for negative values other than EOF.
    return std::ranges::equal(encoding, LATIN1, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

// The name is kept as a view and the handler as a reference, so both must outlive this object.
UndeclaredEntities::UndeclaredEntities(std::string_view drawing_name, XmlCircleHandler& handler)
    : drawing_name_(drawing_name), handler_(handler) {}

void UndeclaredEntities::declared(std::string_view name) {
    // The set stores its own copy, so `name` need not last beyond the call, and declaring a name
    // again changes nothing.
    declared_.emplace(name);
}

void UndeclaredEntities::dtd_partly_outside() {
    dtd_partly_outside_ = true;
}

void UndeclaredEntities::encoding(std::string_view name) {
    latin1_ = names_latin1(name);
}

void UndeclaredEntities::skipped_in_text(std::string_view name, const ElementPlace& place) {
    note(place, {}, name);
}

void UndeclaredEntities::check_start_tag(std::string_view raw, const ElementPlace& place) {
    // The declared names came from expat, which reports them in UTF-8, so the tag must be in UTF-8
    // as well for a name outside ASCII to be found.
    if (is_utf8_start_tag(raw, latin1_)) {
        note_undeclared(raw, place);
    } else {
        note_undeclared(start_tag_as_utf8(raw), place);
    }
}

void UndeclaredEntities::note_undeclared(std::string_view tag, const ElementPlace& place) {
    for_each_tag_reference(tag, [this, &place](const TagReference& reference) {
        if (!is_defined(reference.entity)) {
            note(place, reference.attribute, reference.entity);
        }
    });
}

bool UndeclaredEntities::is_defined(std::string_view name) const {
    // The transparent hash and comparison let the set be searched with the view itself, without
    // building a Name from the memory budget.
    return is_predefined(name) || declared_.find(name) != declared_.end();
}

void UndeclaredEntities::note(const ElementPlace& place, std::string_view where,
                              std::string_view name) {
    std::string text;
    // An empty `where` means the reference stood in text; otherwise the note opens with the
    // attribute, as in "id: the entity &x; ...".
    if (!where.empty()) {
        text = std::string(where) + ": ";
    }
    text += "the entity &" + std::string(name) +
            "; has no declaration that dravik reads (part of the DTD is outside the drawing) and "
            "is left out";
    handler_.note(placed_note(drawing_name_, place.line(), place.column(), text));
}
