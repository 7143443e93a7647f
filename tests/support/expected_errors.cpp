#include "support/expected_errors.h"

#include "front_end/messages/lost_dots_hint.h"

#include <cstdint>
#include <filesystem>

std::string hint_lines(std::size_t positions, std::size_t unknown, std::size_t cut) {
    std::string lines;
    const DotCounts counts{static_cast<std::int64_t>(positions), static_cast<std::int64_t>(unknown),
                           static_cast<std::int64_t>(cut)};
    for (const std::string& line : lost_dots_hint(counts, false)) {
        lines += line + "\n";
    }
    return lines;
}

std::string shown_path(const std::string& directory, const std::string& name) {
    return std::filesystem::canonical(directory).string() + "/" + name;
}
