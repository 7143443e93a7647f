#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole numbers in the problem and the tour, and how a message quotes a
// text that is none.

// The integer that `text` stands for: an optional sign and at least one
// decimal digit, nothing else (leading zeros allowed: "+07" is 7). Nothing
// for any other text, or for a number beyond 64 bits.
std::optional<std::int64_t> integer_of(std::string_view text);

// The text quoted as the drawer's messages quote it, Python's repr of a
// string: in single quotes, or in double quotes when it holds a single
// quote and no double one; a backslash, the quote, tab, line feed, carriage
// return and the other control bytes written as escapes ('\t', '\x00').
std::string quoted_text(std::string_view text);
