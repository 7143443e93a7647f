/*
 * Estimates how far apart the written dots stand and, when that is too close, looks for a larger
 * scale to name. The estimate is divided by the run's factor first, so that each candidate factor
 * can be tried on the drawing's own units. An early return means that there is nothing to advise.
 */
#include "front_end/messages/spacing_hint.h"

#include "extraction/shared/circle_writing.h"
#include "front_end/messages/even_spacing.h"
#include "front_end/messages/solver_reach.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A spacing as the hint shows it: two significant digits below 10
// ("5.6", "0.012"), whole units above.
std::string shown_spacing(double spacing) {
    // The largest double written with "%.0f" takes 309 digits.
    char text[400];
    const int length = std::snprintf(text, sizeof text, spacing < 10.0 ? "%.2g" : "%.0f", spacing);
    return {text, static_cast<std::size_t>(length)};
}

// The spacing with its unit: "1 unit", "9.6 units".
std::string shown_units(double spacing) {
    // The shown text decides, not the number: 1.04 shows as "1" and takes the singular.
    const std::string shown = shown_spacing(spacing);
    return shown + (shown == "1" ? " unit" : " units");
}

std::string factor_text(unsigned exponent) {
    return "1" + std::string(exponent, '0');
}

}  // namespace

double estimated_spacing(const CentreBox& box, std::int64_t nodes) {
    return even_spacing(box.most_x - box.least_x, box.most_y - box.least_y,
                        static_cast<std::size_t>(nodes));
}

std::optional<std::string> spacing_hint(const CentreBox& written, std::int64_t nodes,
                                        unsigned scale_exponent) {
    if (nodes < FEWEST_SPACED_NODES || written.empty || box_diagonal(written) == 0.0) {
        return std::nullopt;
    }
    const double factor = SCALE_FACTORS[scale_exponent];
    const double spacing = estimated_spacing(written, nodes);
    if (!(spacing < MIN_WRITTEN_SPACING)) {
        return std::nullopt;
    }
    // The drawing's own units, which any factor multiplies.
    const double drawing_spacing = spacing / factor;
    const std::optional<unsigned> fitting =
        largest_fitting_exponent(box_diagonal(written) / factor);
    // No factor above the run's would fit, so there is none to name.
    if (!fitting || *fitting <= scale_exponent) {
        return std::nullopt;
    }
    // The search starts above the run's factor, already known to be too small, and stops at the
    // first that suffices. For 400 dots in a 190 by 190 box at factor 1 the spacing is 10; factor
    // 10 lifts it to 100.
    std::optional<unsigned> lifting;
    for (unsigned exponent = scale_exponent + 1; exponent <= *fitting && !lifting; ++exponent) {
        if (drawing_spacing * SCALE_FACTORS[exponent] >= MIN_WRITTEN_SPACING) {
            lifting = exponent;
        }
    }
    std::string line = "dravik: spread evenly over their box, the " + std::to_string(nodes) +
                       " dots would stand about " + shown_units(drawing_spacing) + " apart";
    // At factor 1 both spacings are the same number, so it is shown once.
    if (scale_exponent > 0) {
        line += " (" + shown_spacing(spacing) + " as written)";
    }
    line += ", and TSP solvers round every distance to a whole unit; ";
    if (lifting) {
        line += "--scale=" + factor_text(*lifting) + " keeps the tour true to the drawing";
    } else {
        line += "--scale=" + factor_text(*fitting) +
                ", the largest that every solver takes, keeps it closest to the drawing";
    }
    return line;
}
