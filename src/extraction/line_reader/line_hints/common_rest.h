#pragma once

#include "extraction/line_reader/byte_words.h"

#include <cstddef>
#include <cstring>
#include <string_view>

// The rest of a common line (scan_common_circle_line, circle_scanner.h):
// the text after its r value's, nearly always `" />` or `"/>`. What stands
// before the rest (blanks or tabs, `<circle cx="…" cy="…" r="…` with values
// of digits and a point) starts one circle element and holds no `>`, no
// other `<` and nothing of `transform=` or `display`, which hold no digit:
// so a rest without a `<` holds no group mark and no second element, and
// the circle has a transform, or is hidden, exactly when its rest before
// its first `>` says so.

// The fewest bytes that hold `transform=`, or that set a display to none
// (`display:none`).
constexpr std::size_t TRANSFORM_LENGTH = 10;
constexpr std::size_t HIDING_LENGTH = 12;

// True for the rests that end an element right after its r value, `" />`
// and `"/>`, which hold nothing of the hint's: compared in one load each.
inline bool is_closing_rest(std::string_view rest) {
    constexpr std::string_view spaced = "\" />";
    constexpr std::string_view tight = "\"/>";
    return (rest.size() == spaced.size() && std::memcmp(rest.data(), spaced.data(), 4) == 0) ||
           (rest.size() == tight.size() && std::memcmp(rest.data(), tight.data(), 3) == 0);
}

// True when the text holds `wanted` from `from` on. With SSE2 a rest of at
// most sixteen bytes is looked at in the text's last sixteen at once, as
// find_byte marks them (byte_words.h); a longer one, and every rest of a
// build without SSE2 or of a portable build, is searched byte by byte.
inline bool rest_holds_byte(std::string_view text, std::size_t from, char wanted) {
    const std::size_t left = text.size() - from;
#if defined(DRAVIK_SSE2)
    constexpr std::size_t vector_size = 16;
    if (left - 1 < vector_size && text.size() >= vector_size) {
        // Bit i of the marks is byte i of the last sixteen: the rest is
        // their last `left`, the highest bits.
        const __m128i bytes = _mm_loadu_si128(
            reinterpret_cast<const __m128i*>(text.data() + text.size() - vector_size));
        const auto marks =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(wanted))));
        return (marks >> (vector_size - left)) != 0;
    }
#endif
    return left > 0 && std::memchr(text.data() + from, wanted, left) != nullptr;
}
