/*
 * Tallies the hint counts piece by piece against a stack of the group, defs and symbol elements
 * still open. A piece that gave no node only updates the counts of its own text and the stack. A
 * piece that gave one applies its marks up to the first circle element, counts the node against
 * what is then open, and applies the remaining marks. The stack carries over from one piece to the
 * next, so pieces must come in the order of the drawing.
 */
#include "support/reference_line_hints.h"

#include <cstring>

namespace {

// True when the text holds the pattern from position i on, with its whole
// name: a blank, a tab, '/', '>' or the text's end after it.
bool element_at(const char* text, int length, int i, const char* pattern) {
    const int size = static_cast<int>(std::strlen(pattern));
    if (i + size > length || std::strncmp(text + i, pattern, static_cast<std::size_t>(size)) != 0) {
        return false;
    }
    // A name that ends the piece has no byte after it: `<g` as the last two bytes counts as a
    // group.
    if (i + size == length) {
        return true;
    }
    // The byte after keeps longer names out: `<g` does not match `<glyph`.
    const char after = text[i + size];
    return after == ' ' || after == '\t' || after == '/' || after == '>';
}

// True when "transform=" stands in text[from, to).
bool transform_between(const char* text, int from, int to) {
    const char* pattern = "transform=";
    // Longer names that end in the pattern, such as `data-transform=`, match too.
    for (int i = from; i + 10 <= to; ++i) {
        if (std::strncmp(text + i, pattern, 10) == 0) {
            return true;
        }
    }
    return false;
}

bool is_blank(char character) {
    return character == ' ' || character == '\t';
}

// True when text[from, to) sets a display to none: "display", blanks, then
// ':' and blanks, or '=', blanks, a quote and blanks, then "none".
bool hides_between(const char* text, int from, int to) {
    for (int i = from; i + 7 <= to; ++i) {
        if (std::strncmp(text + i, "display", 7) != 0) {
            continue;
        }
        int j = i + 7;
        while (j < to && is_blank(text[j])) {
            ++j;
        }
        if (j < to && text[j] == ':') {
            ++j;
        } else if (j < to && text[j] == '=') {
            ++j;
            while (j < to && is_blank(text[j])) {
                ++j;
            }
            if (j >= to || (text[j] != '"' && text[j] != '\'')) {
                continue;
            }
            ++j;
        } else {
            continue;
        }
        while (j < to && is_blank(text[j])) {
            ++j;
        }
        if (j + 4 <= to && std::strncmp(text + j, "none", 4) == 0) {
            // At the end of the range a blank stands in for the next byte, so `display:none` right
            // before `to` counts, while `display:nonesuch` does not.
            const char after = j + 4 < to ? text[j + 4] : ' ';
            const bool word_goes_on =
                (after >= 'a' && after <= 'z') || (after >= 'A' && after <= 'Z') ||
                (after >= '0' && after <= '9') || after == '-' || after == '_';
            if (!word_goes_on) {
                return true;
            }
        }
    }
    return false;
}

// The first '>' from `from` on, or the length.
int tag_end(const char* text, int length, int from) {
    // Quotes are not followed, so a '>' inside an attribute's value ends the tag as well.
    int end = from;
    while (end < length && text[end] != '>') {
        ++end;
    }
    return end;
}

bool is_letter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// True when the number text at `start` (digits and points) is followed by
// a letter or '%' in the text.
bool has_unit(const char* text, int length, int start) {
    // "12.5mm" stops at 'm' and has a unit; in "12.5" the closing quote stops the walk and there
    // is none.
    int end = start;
    while (end < length && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) {
        ++end;
    }
    return end < length && (is_letter(text[end]) || text[end] == '%');
}

}  // namespace

// The range bounds where a mark may start; its tag is still read up to `length`.
void ReferenceLineHints::apply_group_marks(const char* text, int length, int from, int to) {
    for (int i = from; i < to; ++i) {
        const bool group = element_at(text, length, i, "<g");
        if (group || element_at(text, length, i, "<defs") ||
            element_at(text, length, i, "<symbol")) {
            const int end = tag_end(text, length, i);
            // A tag cut off by the end of the piece has no '>' and counts as left open.
            const bool closes_itself = end < length && text[end - 1] == '/';
            if (!closes_itself) {
                open_.push_back({group && transform_between(text, i, end),
                                 group && hides_between(text, i, end), !group});
            }
        } else if (element_at(text, length, i, "</g") || element_at(text, length, i, "</defs") ||
                   element_at(text, length, i, "</symbol")) {
            // An end tag closes the innermost element whatever its kind; one with nothing open is
            // ignored.
            if (!open_.empty()) {
                open_.pop_back();
            }
        } else if (element_at(text, length, i, "<use")) {
            ++counts_.uses;
        }
    }
}

void ReferenceLineHints::piece(const char* text, int length, Outcome outcome, bool cut,
                               int cx_start, int cy_start) {
    int elements = 0;
    int circle_at = -1;
    for (int i = 0; i < length; ++i) {
        if (element_at(text, length, i, "<circle")) {
            ++elements;
            circle_at = circle_at < 0 ? i : circle_at;
        }
    }
    // A node's piece may lack a `<circle` element; its attributes are then looked for from the
    // start.
    circle_at = circle_at < 0 ? 0 : circle_at;
    if (outcome != Outcome::OTHER && elements >= 2 && !cut) {
        ++counts_.several;
    }
    if (outcome == Outcome::UNKNOWN && elements > 0) {
        ++counts_.unknown_elements;
    }
    if (outcome != Outcome::NODE) {
        apply_group_marks(text, length, 0, length);
        return;
    }
    if (transform_between(text, circle_at, tag_end(text, length, circle_at))) {
        ++counts_.transformed;
    }
    if (hides_between(text, circle_at, tag_end(text, length, circle_at))) {
        ++counts_.hidden;
    }
    if (has_unit(text, length, cx_start) || has_unit(text, length, cy_start)) {
        ++counts_.with_units;
    }
    apply_group_marks(text, length, 0, circle_at);
    bool transformed = false;
    bool hidden = false;
    bool definitions = false;
    // One matching level is enough, so a node inside two transformed groups adds one.
    for (const OpenElement& open : open_) {
        transformed = transformed || open.transformed;
        hidden = hidden || open.hidden;
        definitions = definitions || open.definitions;
    }
    counts_.grouped += transformed ? 1 : 0;
    counts_.hidden_grouped += hidden ? 1 : 0;
    counts_.defined += definitions ? 1 : 0;
    // Starting at the circle itself repeats no mark from the call above.
    apply_group_marks(text, length, circle_at, length);
}
