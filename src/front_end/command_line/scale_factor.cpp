/*
 * Checks the factor as text and takes the exponent from its length: "1000" has four characters and
 * gives 3.
 */
#include "front_end/command_line/scale_factor.h"

#include "extraction/shared/circle_writing.h"

std::optional<unsigned> read_scale_factor(std::string_view text) {
    // The empty test comes first, as size() - 1 would wrap.
    if (text.empty() || text.size() - 1 > MOST_SCALE_EXPONENT || text[0] != '1' ||
        text.find_first_not_of('0', 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<unsigned>(text.size() - 1);
}
