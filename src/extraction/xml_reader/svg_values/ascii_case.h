#pragma once

#include <cstddef>
#include <string_view>

// The letter in lower case, for names and keywords that SVG and CSS match
// without regard to ASCII case; any other character as it is.
constexpr char lower_case(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when the text is `lower`, a text in lower case, but for the case of
// its letters.
constexpr bool equals_ignoring_case(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lower_case(text[i]) != lower[i]) {
            return false;
        }
    }
    return true;
}
