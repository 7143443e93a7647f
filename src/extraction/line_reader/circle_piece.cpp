#include "extraction/line_reader/circle_piece.h"

namespace {

constexpr std::string_view CIRCLE_WORD = "circle";

// True when the word stands right after the text's byte at `element`.
bool word_follows(std::string_view text, std::size_t element) {
    return text.size() > element + CIRCLE_WORD.size() &&
           text.substr(element + 1, CIRCLE_WORD.size()) == CIRCLE_WORD;
}

// True when the text holds the word. The word nearly always stands right
// after the "<" of a circle element, which is looked at first: at the
// text's start, or after the blanks or tabs that indent the line.
bool holds_circle_word(std::string_view text) {
    if (word_follows(text, 0)) {
        return true;
    }
    if (const std::size_t blanks = line_indentation(text);
        blanks > 0 && word_follows(text, blanks)) {
        return true;
    }
    return text.find(CIRCLE_WORD) != std::string_view::npos;
}

}  // namespace

[[gnu::flatten]] PieceKind examine_text(std::string_view text, CircleAttributes& attributes) {
    if (scan_common_circle_line(text, attributes)) {
        return PieceKind::CIRCLE;
    }
    if (!holds_circle_word(text)) {
        return PieceKind::IGNORED;
    }
    scan_circle_line(text, attributes);
    return is_complete(attributes) ? PieceKind::CIRCLE : PieceKind::UNKNOWN;
}
