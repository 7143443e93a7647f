#include "support/expected_errors.h"

#include "front_end/messages/lost_dots_hint.h"

#include <cstdint>
#include <filesystem>

namespace {

std::string hint_lines(const DotCounts& counts) {
    std::string lines;
    for (const std::string& line : lost_dots_hint(counts, false)) {
        lines += line + "\n";
    }
    return lines;
}

}  // namespace

std::string hint_lines(std::size_t positions, std::size_t unknown, std::size_t cut) {
    return hint_lines(DotCounts{static_cast<std::int64_t>(positions),
                                static_cast<std::int64_t>(unknown),
                                static_cast<std::int64_t>(cut)});
}

std::string hint_lines(const ExtractionResult& reading) {
    std::int64_t positions = 0;
    for (const ExtractionEvent& event : reading.events) {
        positions += event.accepted ? 1 : 0;
    }
    return hint_lines(DotCounts{positions, reading.hints.unknown_elements,
                                static_cast<std::int64_t>(reading.cut_pieces), reading.hints});
}

std::string shown_path(const std::string& directory, const std::string& name) {
    return std::filesystem::canonical(directory).string() + "/" + name;
}
