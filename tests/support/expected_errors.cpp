/*
 * Builds the text expected on standard error by calling the program's own hint and warning
 * functions. The wording is therefore not repeated here, and a test that uses it checks which
 * messages appear and with what numbers.
 */
#include "support/expected_errors.h"

#include "front_end/messages/lost_dots_hint.h"
#include "front_end/messages/solver_limit_warning.h"
#include "front_end/messages/spacing_hint.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>

namespace {

std::string hint_lines(const DotCounts& counts) {
    std::string lines;
    for (const std::string& line : lost_dots_hint(counts, false, false)) {
        lines += line + "\n";
    }
    return lines;
}

}  // namespace

// The hint counts are not given and keep their defaults.
std::string hint_lines(std::size_t positions, std::size_t unknown, std::size_t cut) {
    return hint_lines(DotCounts{static_cast<std::int64_t>(positions),
                                static_cast<std::int64_t>(unknown),
                                static_cast<std::int64_t>(cut)});
}

// Positions are the accepted events; the unknown ones come from the hint counts, not from the
// events that were turned down.
std::string hint_lines(const ExtractionResult& reading) {
    std::int64_t positions = 0;
    for (const ExtractionEvent& event : reading.events) {
        positions += event.accepted ? 1 : 0;
    }
    return hint_lines(DotCounts{positions, reading.hints.unknown_elements,
                                static_cast<std::int64_t>(reading.cut_pieces), reading.hints});
}

std::string solver_fit_lines(const std::string& node_lines, unsigned scale_exponent) {
    CentreBox box;
    std::int64_t nodes = 0;
    std::istringstream lines(node_lines);
    std::int64_t number = 0;
    double x = 0.0;
    double y = 0.0;
    // Reading skips CR LF as white space and stops at the end or at the first text that is not a
    // number and two coordinates.
    while (lines >> number >> x >> y) {
        // The first node sets all four sides, so the flag may be cleared only after the last of
        // them.
        box.least_x = box.empty ? x : std::min(box.least_x, x);
        box.most_x = box.empty ? x : std::max(box.most_x, x);
        box.least_y = box.empty ? y : std::min(box.least_y, y);
        box.most_y = box.empty ? y : std::max(box.most_y, y);
        box.empty = false;
        ++nodes;
    }
    std::string text;
    // The order matters to a comparison of whole texts: the warning comes before the hint.
    if (const auto warning = solver_limit_warning(box, scale_exponent)) {
        text += *warning + "\n";
    }
    if (const auto hint = spacing_hint(box, nodes, scale_exponent)) {
        text += *hint + "\n";
    }
    return text;
}

// Symbolic links in the directory are resolved, and it must exist or canonical throws; the name is
// appended unchecked.
std::string shown_path(const std::string& directory, const std::string& name) {
    return std::filesystem::canonical(directory).string() + "/" + name;
}
