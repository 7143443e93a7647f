#include "tour_drawer/command/tour_drawer.h"

#include "front_end/command_line/option_problems.h"
#include "front_end/drawing_output/drawing_output.h"
#include "front_end/signals/interrupt_signals.h"
#include "tour_drawer/command/command_line.h"
#include "tour_drawer/command/help_texts.h"
#include "tour_drawer/problem/problem_reader.h"
#include "tour_drawer/quality/scaled_units.h"
#include "tour_drawer/quality/tour_quality.h"
#include "tour_drawer/tour/tour_reader.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int EXIT_DRAWN = 0;
constexpr int EXIT_FAULT = 1;
constexpr int EXIT_USAGE = 2;

constexpr const char* PROGRAM = "dravik-tour-svg";

// Writes the line to standard error.
void write_error_line(const std::string& line) {
    const std::string text = line + "\n";
    static_cast<void>(std::fwrite(text.data(), 1, text.size(), stderr));
}

// Writes the line, with the program's name in front, to standard error.
void tell(const std::string& line) {
    write_error_line(std::string(PROGRAM) + ": " + line);
}

int print_text(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? EXIT_DRAWN : EXIT_FAULT;
}

// The problem's nodes in the order of the tour.
std::vector<Point> vertices_of(const std::vector<Point>& nodes, const TourOrder& order) {
    std::vector<Point> vertices;
    vertices.reserve(order.size());
    for (const std::uint32_t node : order) {
        vertices.push_back(nodes[node]);
    }
    return vertices;
}

// Reads the problem and the tour: the vertices of the tour, or nothing
// after telling the fault.
std::optional<std::vector<Point>> read_tour_vertices(const DrawerCommand& command) {
    const Outcome<std::vector<Point>> nodes = read_problem(command.positions);
    if (!nodes.ok()) {
        tell(nodes.fault_message());
        return std::nullopt;
    }
    const Outcome<TourOrder> order = read_tour(command.tour, nodes.value().size());
    if (!order.ok()) {
        tell(order.fault_message());
        return std::nullopt;
    }
    return vertices_of(nodes.value(), order.value());
}

int draw(const DrawerCommand& command) {
    const std::optional<std::vector<Point>> vertices = read_tour_vertices(command);
    if (!vertices) {
        return EXIT_FAULT;
    }
    // The drawing is written before the crossings are counted, which may
    // take a second on a tour of very many crossings.
    if (const auto fault =
            write_drawing(command.output, tour_svg(*vertices, command.scale, command.style))) {
        tell(*fault);
        return EXIT_FAULT;
    }
    tell(quality_text(measure_tour(*vertices, command.scale)));
    if (const auto note = scaled_units_note(*vertices, command.scale)) {
        tell(*note);
    }
    return EXIT_DRAWN;
}

}  // namespace

int run_tour_drawer(int argument_count, char** arguments) {
    // A reader of standard output that goes away makes the write fail, told
    // as any other, instead of ending the program unannounced.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    const DrawerCommand command = parse_drawer_command(argument_count, arguments);
    switch (command.action) {
        case DrawerAction::SHOW_HELP:
            return print_text(drawer_help_text());
        case DrawerAction::SHOW_VERSION:
            return print_text(drawer_version_text());
        case DrawerAction::USAGE_ERROR:
            tell(command.problem);
            write_error_line(try_help_line(PROGRAM));
            return EXIT_USAGE;
        case DrawerAction::DRAW:
            break;
    }
    handle_interrupt_signals();
    return draw(command);
}
