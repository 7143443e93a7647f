#include "support/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>

// The example drawing shipped in examples/ and the position file it must give,
// as the quick start converts it: from another directory, by its path.

namespace {

const std::string EXAMPLE_DRAWING = std::string(DRAVIK_SOURCE_DIR) + "/examples/heart.svg";
const std::string EXAMPLE_POSITIONS =
    std::string(DRAVIK_SOURCE_DIR) + "/examples/heart.positions.tsp";

// Number of lines of the drawing that begin a circle element.
std::size_t count_circle_lines(const std::string& drawing) {
    std::istringstream lines(drawing);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("<circle ")) {
            ++count;
        }
    }
    return count;
}

// The last line of console output that is not empty.
std::string last_console_line(const std::string& output) {
    const std::size_t end = output.find_last_not_of('\n');
    if (end == std::string::npos) {
        return "";
    }
    const std::size_t start = output.find_last_of('\n', end);
    return output.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// Where two texts first differ, with a little of each from there, for a
// failure message that a file of 60 kB would drown.
std::string first_difference(const std::string& written, const std::string& expected) {
    const auto [in_written, in_expected] =
        std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    const auto offset = static_cast<std::size_t>(in_written - written.begin());
    return "first difference at byte " + std::to_string(offset) + ": written \"" +
           written.substr(offset, 40) + "\", expected \"" + expected.substr(offset, 40) + "\"";
}

// Every dot of the example drawing becomes a node, and positions.tsp matches
// the shipped file byte for byte.
TEST(Example, HeartDrawingGivesTheShippedPositionFile) {
    const std::string drawing = read_file(EXAMPLE_DRAWING);
    const std::string expected = read_file(EXAMPLE_POSITIONS);
    ASSERT_FALSE(drawing.empty()) << EXAMPLE_DRAWING;
    ASSERT_FALSE(expected.empty()) << EXAMPLE_POSITIONS;
    const std::size_t dots = count_circle_lines(drawing);
    ASSERT_GT(dots, 1000U);

    ScratchDirectory scratch;
    const ProgramResult result = run_dravik(scratch.path(), {EXAMPLE_DRAWING});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.error_output,
              "dravik: spread evenly over their box, the 2831 dots would stand about 9.6 units "
              "apart, and TSP solvers round every distance to a whole unit; --scale=10 keeps the "
              "tour true to the drawing\n");
    EXPECT_EQ(result.output.find("unknown position"), std::string::npos);
    EXPECT_NE(result.output.find(" number of positions: " + std::to_string(dots) + " "),
              std::string::npos);
    EXPECT_EQ(last_console_line(result.output),
              " end of programm : data succesfull extracted (positions.tsp)...");
    const std::string written = read_file(scratch.file("positions.tsp"));
    EXPECT_TRUE(written == expected) << first_difference(written, expected);
}

}  // namespace
