#include "support/expected_errors.h"

#include "front_end/lost_dots_hint.h"

#include <cstdint>
#include <filesystem>

std::string hint_lines(std::size_t positions, std::size_t unknown) {
    std::string lines;
    for (const std::string& line : lost_dots_hint(static_cast<std::int64_t>(positions),
                                                  static_cast<std::int64_t>(unknown), false)) {
        lines += line + "\n";
    }
    return lines;
}

std::string shown_path(const std::string& directory, const std::string& name) {
    return std::filesystem::canonical(directory).string() + "/" + name;
}
