/*
 * Joins the drawing's name, the place unless the line is 0, and the text, in the form that
 * note_text takes apart again.
 */
#include "extraction/xml_reader/placed_note.h"

std::string placed_note(std::string_view drawing_name, std::uint64_t line, std::uint64_t column,
                        std::string_view text) {
    std::string note(drawing_name);
    if (line != 0) {
        note += ':' + std::to_string(line) + ':' + std::to_string(column);
    }
    note += ": ";
    note += text;
    return note;
}
