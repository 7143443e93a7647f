/*
 * Turns the counts by reason into finished lines: left_out_lines walks the reasons by number and
 * skips those without circles, reason_line picks the wording, and count_of puts the number in
 * front and chooses singular or plural. The code leans on the numeric values of LeftOutReason,
 * since both the walk and the table of place names go by them.
 */
#include "front_end/messages/left_out_lines.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

// The element names of the undrawn places, in the order of LeftOutReason.
constexpr std::array<std::string_view, 6> PLACE_NAMES{"defs", "symbol",  "clipPath",
                                                      "mask", "pattern", "marker"};

std::string count_of(std::int64_t count, std::string_view singular, std::string_view plural) {
    std::string text = std::to_string(count);
    text += ' ';
    text += count == 1 ? singular : plural;
    return text;
}

// Noun, article and verb change together, so the whole phrase is passed in both forms: 1 and
// "mask" give "1 circle inside a mask element was", 2 gives "2 circles inside mask elements were".
std::string place_line(std::int64_t count, std::string_view element) {
    const std::string name(element);
    return "dravik: " +
           count_of(count, "circle inside a " + name + " element was",
                    "circles inside " + name + " elements were") +
           " drawn by no use and gave no node";
}

std::string reason_line(LeftOutReason reason, std::int64_t count) {
    switch (reason) {
        case LeftOutReason::HIDDEN:
            return "dravik: " + count_of(count, "hidden circle", "hidden circles") +
                   " (display:none) gave no node";
        case LeftOutReason::EMPTY_VIEWPORT:
            return "dravik: " + count_of(count, "circle", "circles") +
                   " inside an svg or symbol of zero size gave no node";
        case LeftOutReason::NESTED:
            return "dravik: " + count_of(count, "circle", "circles") +
                   " inside another circle or a use element gave no node";
        case LeftOutReason::NOT_CHOSEN:
            return "dravik: " + count_of(count, "circle", "circles") +
                   " that a switch, or a systemLanguage or requiredExtensions, leaves undrawn "
                   "gave no node";
        case LeftOutReason::UNDEFINED_ELEMENT:
            return "dravik: " + count_of(count, "circle", "circles") +
                   " inside an element that SVG does not define gave no node";
        // A reason without a case of its own is a place, and its value is the index into
        // PLACE_NAMES. It must lie within 0 to 5, so a reason added later needs a case or a name
        // there.
        default:
            return place_line(count, PLACE_NAMES[static_cast<std::size_t>(reason)]);
    }
}

}  // namespace

std::vector<std::string> left_out_lines(const LeftOutCircles& left_out) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < LEFT_OUT_REASONS; ++i) {
        const auto reason = static_cast<LeftOutReason>(i);
        if (const std::int64_t count = left_out.of(reason); count > 0) {
            lines.push_back(reason_line(reason, count));
        }
    }
    return lines;
}
