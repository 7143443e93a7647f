/*
 * Turns the command's options and the image's pixel size into one DotDrawing. A single scale, in
 * drawing units per pixel, gives both width and height, so the aspect is kept under every size
 * rule. The radii follow, then the comment, which reads scale and radii back from the drawing and
 * so must come last.
 */
#include "stippler/command/drawing_layout.h"

#include "stippler/svg_output/drawn_number.h"

#include <algorithm>
#include <cmath>

#ifndef DRAVIK_VERSION
#error "DRAVIK_VERSION is set by the build, from the project's version"
#endif

namespace dravik::stippler {

namespace {

// A 400 x 200 image in a 100 x 100 box gets min(0.25, 0.5) = 0.25 and comes out 100 x 50; the
// larger ratio would overflow the box. PIXELS falls to the default.
double scale_of(const OutputSize& size, double width, double height) {
    switch (size.kind) {
        case OutputSize::Kind::WIDTH:
            return size.width / width;
        case OutputSize::Kind::BOX:
            return std::min(size.width / width, size.height / height);
        default:
            return 1.0;
    }
}

void append_setting(std::string& text, const char* name, double value) {
    text += ' ';
    text += name;
    text += '=';
    append_number(text, value);
}

std::string settings_comment(const StippleCommand& command, const DotDrawing& drawing) {
    const ToneLaw& tone = command.settings.tone;
    std::string text =
        "dravik-stipple " DRAVIK_VERSION ": dots=" + std::to_string(command.settings.dots) +
        " seed=" + std::to_string(command.settings.seed);
    append_setting(text, "gamma", tone.gamma);
    if (tone.invert) {
        text += " invert";
    }
    append_setting(text, "white", tone.white_level);
    append_setting(text, "radius", drawing.smallest_radius);
    text += ',';
    append_number(text, drawing.largest_radius);
    append_setting(text, "scale", drawing.scale);
    return text;
}

}  // namespace

DotDrawing drawing_layout(const StippleCommand& command, std::size_t width, std::size_t height) {
    const auto pixels_wide = static_cast<double>(width);
    const auto pixels_high = static_cast<double>(height);
    DotDrawing drawing;
    drawing.scale = scale_of(command.size, pixels_wide, pixels_high);
    drawing.width = pixels_wide * drawing.scale;
    drawing.height = pixels_high * drawing.scale;
    if (command.radius.given) {
        drawing.smallest_radius = command.radius.smallest;
        drawing.largest_radius = command.radius.largest;
    } else {
        // The side of the square that each dot would have to itself: 400 x 200 units and 20000
        // dots give 2, so the radii are 0.3 and 0.8.
        const double spacing =
            std::sqrt(drawing.width * drawing.height / static_cast<double>(command.settings.dots));
        drawing.smallest_radius = DEFAULT_SMALLEST_RADIUS * spacing;
        drawing.largest_radius = DEFAULT_LARGEST_RADIUS * spacing;
    }
    drawing.invert = command.settings.tone.invert;
    drawing.comment = settings_comment(command, drawing);
    return drawing;
}

}  // namespace dravik::stippler
