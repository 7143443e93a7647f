/*
 * Stands as the last check in a chain of handlers: finite circles, unknown circles and notes pass
 * straight to the next handler, whose answer, where there is one, goes back to the caller.
 */
#include "extraction/xml_reader/finite_circle_filter.h"

#include "extraction/xml_reader/placed_note.h"

#include <cmath>

FiniteCircleFilter::FiniteCircleFilter(XmlCircleHandler& next, std::string_view drawing_name,
                                       const ElementPlace& place)
    : next_(next), drawing_name_(drawing_name), place_(place) {}

bool FiniteCircleFilter::circle(double cx, double cy, double r) {
    if (std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r)) {
        return next_.circle(cx, cy, r);
    }
    // The place is asked for on this path alone, since finding it costs a walk over the text.
    next_.note(placed_note(drawing_name_, place_.line(), place_.column(),
                           "the circle's centre or radius is beyond the numbers dravik can place"));
    return next_.unknown_circle();
}

bool FiniteCircleFilter::unknown_circle() {
    return next_.unknown_circle();
}

void FiniteCircleFilter::note(std::string_view line) {
    next_.note(line);
}
