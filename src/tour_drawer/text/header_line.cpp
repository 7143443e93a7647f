#include "tour_drawer/text/header_line.h"

#include <cstddef>

namespace {

std::string without_outer_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

HeaderField header_field(const std::vector<std::string_view>& fields) {
    std::string line;
    for (const std::string_view field : fields) {
        if (!line.empty()) {
            line += ' ';
        }
        line += field;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
        return {without_outer_blanks(line), {}};
    }
    const std::string_view text = line;
    return {without_outer_blanks(text.substr(0, colon)),
            without_outer_blanks(text.substr(colon + 1))};
}

bool header_key_is(const std::vector<std::string_view>& fields, std::string_view word) {
    // Fields hold no blanks, so the key is `word` exactly when the first
    // field is `word` followed by a colon, or is `word` itself with the
    // colon, if any, at the start of the second field.
    if (fields.empty() || fields[0].substr(0, word.size()) != word) {
        return false;
    }
    const std::string_view rest = fields[0].substr(word.size());
    if (!rest.empty()) {
        return rest[0] == ':';
    }
    return fields.size() == 1 || fields[1][0] == ':';
}
