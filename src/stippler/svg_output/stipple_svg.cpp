/*
 * Builds the SVG text in one string: the head with the settings and size, one circle for each dot
 * in the order given, then the end tag. All numbers go through append_number, so they share its
 * rounding and its floor at 0.
 */
#include "stippler/svg_output/stipple_svg.h"

#include "stippler/svg_output/drawn_number.h"

namespace dravik::stippler {

namespace {

// About the length of a dot's line, for the room the text reserves.
constexpr std::size_t USUAL_DOT_LINE = 48;

// With radii from 0.5 to 2.5, a darkness of 0.25 gives 1.0, or 2.0 when inverted.
double radius_of(const Dot& dot, const DotDrawing& drawing) {
    const double tone = drawing.invert ? 1.0 - dot.darkness : dot.darkness;
    return drawing.smallest_radius + (drawing.largest_radius - drawing.smallest_radius) * tone;
}

}  // namespace

std::string stipple_svg(const std::vector<Dot>& dots, const DotDrawing& drawing) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- ";
    text += drawing.comment;
    text += " -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    append_number(text, drawing.width);
    text += "\" height=\"";
    append_number(text, drawing.height);
    text += "\" viewBox=\"0 0 ";
    append_number(text, drawing.width);
    text += ' ';
    append_number(text, drawing.height);
    text += "\">\n";
    // Only a hint that spares reallocations; longer lines still fit, as the string grows.
    text.reserve(text.size() + dots.size() * USUAL_DOT_LINE);
    for (const Dot& dot : dots) {
        text += "<circle cx=\"";
        append_number(text, dot.x * drawing.scale);
        text += "\" cy=\"";
        append_number(text, dot.y * drawing.scale);
        text += "\" r=\"";
        // Not multiplied by the scale as the centre is: the radii are already in user units.
        append_number(text, radius_of(dot, drawing));
        text += "\"/>\n";
    }
    text += "</svg>\n";
    return text;
}

}  // namespace dravik::stippler
