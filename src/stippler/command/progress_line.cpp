/*
 * Formats progress reports and redraws them over one another on a single terminal line, with the
 * length last shown deciding how much old text must be blanked.
 */
#include "stippler/command/progress_line.h"

#include "position_file/replacement/descriptor_io.h"

#include <cmath>
#include <cstdio>

namespace dravik::stippler {

std::string progress_text(const StippleProgress& progress) {
    char text[160];
    // Rounding up keeps a remainder such as 0.2 s from showing as 0.
    static_cast<void>(std::snprintf(
        text, sizeof text,
        "dravik-stipple: iteration %u of %u, dots still move %.3f px, about %.0f s left",
        progress.iteration, progress.iterations_planned, progress.movement,
        std::ceil(progress.seconds_left)));
    return text;
}

void ProgressLine::report(const StippleProgress& progress) {
    show(progress_text(progress));
}

void ProgressLine::finish() {
    if (shown_length_ > 0) {
        show("");
    }
}

void ProgressLine::show(const std::string& text) {
    std::string line = "\r" + text;
    // After 10 characters, a text of 7 is followed by 3 blanks, a carriage return and the text
    // again, which leaves the cursor right after it.
    if (text.size() < shown_length_) {
        line.append(shown_length_ - text.size(), ' ');
        line += '\r';
        if (!text.empty()) {
            line += text;
        }
    }
    shown_length_ = text.size();
    // A terminal that cannot be written to loses only the progress line.
    static_cast<void>(write_all(descriptor_, line.data(), line.size()));
}

}  // namespace dravik::stippler
