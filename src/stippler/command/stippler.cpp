#include "stippler/command/stippler.h"

#include "front_end/command_line/option_problems.h"
#include "front_end/drawing_output/drawing_output.h"
#include "front_end/signals/interrupt_signals.h"
#include "stippler/command/command_line.h"
#include "stippler/command/drawing_layout.h"
#include "stippler/command/help_texts.h"
#include "stippler/command/progress_line.h"
#include "stippler/image/image_file.h"
#include "stippler/svg_output/stipple_svg.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <thread>

namespace dravik::stippler {

namespace {

constexpr int EXIT_WRITTEN = 0;
constexpr int EXIT_FAULT = 1;
constexpr int EXIT_USAGE = 2;

// Writes the line, with the program's name in front, to standard error.
void tell(const std::string& line) {
    const std::string text = "dravik-stipple: " + line + "\n";
    static_cast<void>(std::fwrite(text.data(), 1, text.size(), stderr));
}

int print_text(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? EXIT_WRITTEN : EXIT_FAULT;
}

// -T 0: one thread for each processor.
unsigned threads_of(unsigned asked) {
    return asked != 0 ? asked : std::max(std::thread::hardware_concurrency(), 1U);
}

// The dots for the image, with a progress line on a terminal unless -q.
StippleResult place_dots(const DarknessImage& image, StippleSettings settings, bool quiet) {
    settings.threads = threads_of(settings.threads);
    if (quiet || isatty(STDERR_FILENO) == 0) {
        return stipple_dots(image, settings, nullptr);
    }
    ProgressLine progress(STDERR_FILENO);
    StippleResult result = stipple_dots(image, settings, &progress);
    progress.finish();
    return result;
}

int stipple(const StippleCommand& command) {
    const ImageOutcome read = read_image_file(command.image, command.pixel_limit);
    if (!read.ok()) {
        tell(read.fault);
        return EXIT_FAULT;
    }
    const StippleResult result = place_dots(read.image, command.settings, command.quiet);
    if (result.outcome == StippleOutcome::NO_DARK_PIXEL) {
        tell(command.image + ": no pixel is dark enough: no dot can be placed");
        return EXIT_FAULT;
    }
    const DotDrawing drawing = drawing_layout(command, read.image.width, read.image.height);
    if (const auto fault = write_drawing(command.output, stipple_svg(result.dots, drawing))) {
        tell(*fault);
        return EXIT_FAULT;
    }
    return EXIT_WRITTEN;
}

}  // namespace

int run_stippler(int argument_count, char** arguments) {
    // A reader of standard output that goes away makes the write fail, told
    // as any other, instead of ending the program unannounced.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    const StippleCommand command = parse_stipple_command(argument_count, arguments);
    switch (command.action) {
        case StippleAction::SHOW_HELP:
            return print_text(help_text());
        case StippleAction::SHOW_VERSION:
            return print_text(version_text());
        case StippleAction::USAGE_ERROR:
            tell(command.problem);
            static_cast<void>(std::fputs((try_help_line("dravik-stipple") + "\n").c_str(), stderr));
            return EXIT_USAGE;
        case StippleAction::STIPPLE:
            break;
    }
    handle_interrupt_signals();
    try {
        return stipple(command);
    } catch (const std::bad_alloc&) {
        // An image or a count of dots that the memory cannot hold: the old
        // drawing is still there (a replacement begun is abandoned).
        tell(command.image + ": not enough memory");
        return EXIT_FAULT;
    }
}

}  // namespace dravik::stippler
