/*
 * Takes a note apart in two separate steps: note_text cuts away the place that placed_note puts in
 * front, and note_kind scans what is left once, dropping the values that differ between notes of
 * one sort. The scan asks number_length at each position outside quotes, so the two functions
 * together decide what counts as a value. note_text returns a view into its line, which must
 * outlive it.
 */
#include "extraction/xml_reader/notes/note_kind.h"

#include <cstddef>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Takes ":DIGITS" off the start of `text`; false, and `text` as it was,
// when it does not start so.
bool skip_number_field(std::string_view& text) {
    if (text.size() < 2 || text.front() != ':' || !is_digit(text[1])) {
        return false;
    }
    // The check above has seen a digit after the colon, so the loop takes at least one.
    text.remove_prefix(1);
    while (!text.empty() && is_digit(text.front())) {
        text.remove_prefix(1);
    }
    return true;
}

// The length of the number that starts `text` ("5", "-1.5", "1e+300",
// ".25"), 0 when none does: a sign or a point counts only before a digit.
std::size_t number_length(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
    }
    // A lone sign or point gives 0, so the hyphen of "clip-path" stays in the kind.
    if (at == text.size() || !is_digit(text[at])) {
        return 0;
    }
    while (at < text.size()) {
        const char c = text[at];
        // An e belongs to the number only before a digit or a sign: "1e+300" is taken whole, but
        // "5em" ends after the 5.
        const bool exponent =
            (c == 'e' || c == 'E') && at + 1 < text.size() &&
            (is_digit(text[at + 1]) || text[at + 1] == '-' || text[at + 1] == '+');
        if (exponent) {
            at += 2;
        } else if (is_digit(c) || c == '.') {
            ++at;
        } else {
            break;
        }
    }
    return at;
}

}  // namespace

std::string_view note_text(std::string_view line, std::string_view drawing_name) {
    if (!line.starts_with(drawing_name)) {
        return line;
    }
    std::string_view rest = line.substr(drawing_name.size());
    std::string_view after_column = rest;
    const bool has_line = skip_number_field(after_column);
    // Both fields or neither: `rest` moves on only when line and column are there, so
    // "drawing.svg:12: TEXT" comes back whole.
    if (has_line && skip_number_field(after_column)) {
        rest = after_column;
    }
    return rest.starts_with(": ") ? rest.substr(2) : line;
}

std::string note_kind(std::string_view text) {
    std::string kind;
    kind.reserve(text.size());
    bool quoted = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // Inside quotes no number is looked for, since the characters there are dropped one by one
        // until the closing quote.
        const std::size_t number = quoted ? 0 : number_length(text.substr(at));
        if (number > 0) {
            at += number;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        }
        // The quotes themselves stay, so 'cx="x1" is' becomes 'cx="" is' and still shows where a
        // value stood.
        if (!quoted || c == '"') {
            kind += c;
        }
        ++at;
    }
    return kind;
}
