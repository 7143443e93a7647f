/*
 * Finds the columns at which a help text's descriptions start, judging each line by its
 * indentation and gaps. Equal columns fall together in the set.
 */
#include "support/gnu_texts.h"

namespace {

constexpr std::size_t CONTINUATION_INDENT = 8;

// The column of the line's description, or npos for a line of another kind.
std::size_t description_column(std::string_view line) {
    const std::size_t text = line.find_first_not_of(' ');
    // Blank lines and lines indented by less than two have no description.
    if (text == std::string_view::npos || text < 2) {
        return std::string_view::npos;
    }
    if (text >= CONTINUATION_INDENT) {
        return text;
    }
    // In "  -s  text" the word starts at 2, the gap at 4 and the description at 6.
    const std::size_t gap = line.find("  ", text);
    if (gap == std::string_view::npos) {
        return std::string_view::npos;
    }
    return line.find_first_not_of(' ', gap);
}

}  // namespace

std::set<std::size_t> help_text_columns(std::string_view help) {
    std::set<std::size_t> columns;
    while (!help.empty()) {
        const std::size_t end = help.find('\n');
        const std::string_view line = help.substr(0, end);
        if (const std::size_t column = description_column(line); column != std::string_view::npos) {
            columns.insert(column);
        }
        // A last line without a line feed takes all that is left; npos + 1 would wrap to 0 and the
        // loop would never end.
        help.remove_prefix(end == std::string_view::npos ? help.size() : end + 1);
    }
    return columns;
}
