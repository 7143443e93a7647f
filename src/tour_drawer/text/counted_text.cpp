/*
 * Joins a number to whichever of the caller's two nouns fits.
 */
#include "tour_drawer/text/counted_text.h"

std::string counted(std::uint64_t count, std::string_view one, std::string_view many) {
    std::string text = std::to_string(count);
    text += ' ';
    text += count == 1 ? one : many;
    return text;
}
