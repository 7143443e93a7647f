/*
 * Judges from the dots' average spacing whether a problem was scaled up, and words a note about
 * it. The spacing is measured in the units left after dividing by the given scale, so a scale that
 * is already right brings it below the threshold and no note is made.
 */
#include "tour_drawer/quality/scaled_units.h"

#include "extraction/shared/circle_writing.h"
#include "front_end/messages/even_spacing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double THOUSANDTHS = 1000.0;
constexpr double DECADE = 10.0;
// The largest factor dravik --scale takes.
constexpr auto LARGEST_FACTOR = static_cast<std::uint32_t>(SCALE_FACTORS[MOST_SCALE_EXPONENT]);

// The dots' spacing in the units the drawer measures in.
double measured_spacing(std::span<const Point> nodes, std::uint32_t scale) {
    // Dereferencing these needs at least one node; the node count test in missing_scale comes
    // before every call.
    const auto [least_x, most_x] = std::minmax_element(
        nodes.begin(), nodes.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    const auto [least_y, most_y] = std::minmax_element(
        nodes.begin(), nodes.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
    const double units = THOUSANDTHS * scale;
    return even_spacing(static_cast<double>(most_x->x - least_x->x) / units,
                        static_cast<double>(most_y->y - least_y->y) / units, nodes.size());
}

}  // namespace

std::optional<std::uint32_t> missing_scale(std::span<const Point> nodes, std::uint32_t scale) {
    if (nodes.size() < FEWEST_NODES_FOR_THE_NOTE) {
        return std::nullopt;
    }
    double spacing = measured_spacing(nodes, scale);
    // Written as a negation so that a spacing that is not a number also gives nothing.
    if (!(spacing >= SCALED_SPACING)) {
        return std::nullopt;
    }
    std::uint32_t factor = scale;
    // Spacing 9570 at scale 1 goes through 957 and 95.7 to 9.57, below 20, which makes the factor
    // 1000.
    while (spacing >= DRAWN_SPACING_LOW * DECADE && factor < LARGEST_FACTOR) {
        spacing /= DECADE;
        factor *= 10;
    }
    if (factor == scale) {
        return std::nullopt;  // -s already names the largest factor
    }
    return factor;
}

std::optional<std::string> scaled_units_note(std::span<const Point> nodes, std::uint32_t scale) {
    const std::optional<std::uint32_t> factor = missing_scale(nodes, scale);
    if (!factor) {
        return std::nullopt;
    }
    // Measured anew, since missing_scale divided its own copy down; the note tells the spacing
    // under the scale given.
    const std::string spacing = std::to_string(std::llround(measured_spacing(nodes, scale)));
    const std::string factor_text = std::to_string(*factor);
    return "the dots stand about " + spacing +
           " units apart (spread evenly over their box), as after dravik --scale=" + factor_text +
           ": the length is in the problem's units; -s " + factor_text +
           " tells it, and draws the line, in the drawing's";
}
