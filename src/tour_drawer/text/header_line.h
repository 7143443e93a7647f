#pragma once

#include <string>
#include <string_view>
#include <vector>

// A TSPLIB header line such as "DIMENSION : 5" or "TYPE: TOUR": the line's
// fields joined by one blank each, cut at the first colon; the key is the
// text before it and the value the text after it, both without the blanks
// around them. A line without a colon is all key, with an empty value.

struct HeaderField {
    std::string key;
    std::string value;
};

// The key and value of the line with these fields.
HeaderField header_field(const std::vector<std::string_view>& fields);

// True when the key of the line with these fields is `word` (a word without
// blanks or colons), as header_field(fields).key == word, without building
// the texts: fast enough for every line of a long tour.
bool header_key_is(const std::vector<std::string_view>& fields, std::string_view word);
