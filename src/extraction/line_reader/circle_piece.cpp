#include "extraction/line_reader/circle_piece.h"

#include <cstring>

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

[[gnu::flatten]] PieceKind examine_piece(std::string_view piece, CircleAttributes& attributes,
                                         bool may_hold_nul) {
    if (const void* nul = may_hold_nul ? std::memchr(piece.data(), '\0', piece.size()) : nullptr;
        nul != nullptr) {
        piece =
            piece.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - piece.data()));
    }
    if (!piece.empty() && piece.back() == '\n') {
        piece.remove_suffix(1);
    }
    if (scan_common_circle_line(piece, attributes)) {
        return PieceKind::CIRCLE;
    }
    if (!holds_circle_word(piece)) {
        return PieceKind::IGNORED;
    }
    scan_circle_line(piece, attributes);
    return is_complete(attributes) ? PieceKind::CIRCLE : PieceKind::UNKNOWN;
}
