// The lines about the solvers through the built program: the warning for a
// file whose nodes lie further apart than the solvers' distances hold, the
// hint for dots too close for their whole units, and the scaled example
// drawing, whose file stays valid TSPLIB.

#include "support/program_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string EXAMPLE_DRAWING = std::string(DRAVIK_SOURCE_DIR) + "/examples/heart.svg";
const std::string SUCCESS_END =
    " end of programm : data succesfull extracted (positions.tsp)...\n\n\n\n";

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A "%7.3f" field times 10^places, worked out on its digits: the sign, the
// thousandths as a whole number times the factor, three decimals again.
std::string scaled_field(const std::string& field, unsigned places) {
    const bool negative = field.find('-') != std::string::npos;
    std::uint64_t thousandths = 0;
    for (const char character : field) {
        if (character >= '0' && character <= '9') {
            thousandths = thousandths * 10 + static_cast<std::uint64_t>(character - '0');
        }
    }
    for (unsigned place = 0; place < places; ++place) {
        thousandths *= 10;
    }
    std::string decimals = std::to_string(thousandths % 1000);
    decimals.insert(0, 3 - decimals.size(), '0');
    std::string text = (negative ? "-" : "") + std::to_string(thousandths / 1000) + "." + decimals;
    text.insert(0, text.size() < 7 ? 7 - text.size() : 0, ' ');
    return text;
}

// The example at the largest factor: no warning, no hint; the same header
// and count, and every node line the unscaled one with both fields times
// the factor, in the node line's TSPLIB form.
TEST(SolverFit, ScaledExampleIsTheUnscaledFileTimesTheFactor) {
    const ScratchDirectory plain;
    const ScratchDirectory scaled;
    ASSERT_EQ(run_dravik(plain.path(), {EXAMPLE_DRAWING}).exit_status, 0);
    const ProgramResult result = run_dravik(scaled.path(), {"--scale=1000000", EXAMPLE_DRAWING});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.error_output, "");
    const std::vector<std::string> unscaled_lines =
        lines_of(read_file(plain.file("positions.tsp")));
    const std::vector<std::string> scaled_lines = lines_of(read_file(scaled.file("positions.tsp")));
    ASSERT_EQ(scaled_lines.size(), unscaled_lines.size());
    ASSERT_GT(scaled_lines.size(), 2831U);
    const std::regex node_line(R"((\d+) +(-?\d+\.\d{3}) +(-?\d+\.\d{3})\r)");
    std::size_t nodes = 0;
    for (std::size_t index = 0; index < scaled_lines.size(); ++index) {
        std::smatch unscaled_match;
        if (!std::regex_match(unscaled_lines[index], unscaled_match, node_line)) {
            EXPECT_EQ(scaled_lines[index], unscaled_lines[index]);  // header and EOF
            continue;
        }
        ++nodes;
        const std::string expected = unscaled_match[1].str() + " " +
                                     scaled_field(unscaled_match[2].str(), 6) + " " +
                                     scaled_field(unscaled_match[3].str(), 6) + "\r";
        std::smatch scaled_match;
        EXPECT_TRUE(std::regex_match(scaled_lines[index], scaled_match, node_line))
            << scaled_lines[index];
        EXPECT_EQ(scaled_lines[index], expected);
    }
    EXPECT_EQ(nodes, 2831U);
}

struct FitCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string drawing;
    std::string error_output;
};

// The warning and the hint for drawings of every spread; the run succeeds
// and writes its file whichever it gives.
TEST(SolverFit, WarningAndHintSayWhenTheSpreadMatters) {
    const std::string far_apart =
        "<circle cx=\"0\" cy=\"0\" r=\"1\"/>\n<circle cx=\"3840\" cy=\"5120\" r=\"1\"/>\n"
        "<circle cx=\"2000\" cy=\"1000\" r=\"1\"/>\n";
    const std::string spaced_2000 =
        "<circle cx=\"0\" cy=\"0\" r=\"1\"/>\n<circle cx=\"2000\" cy=\"0\" r=\"1\"/>\n"
        "<circle cx=\"0\" cy=\"2000\" r=\"1\"/>\n<circle cx=\"2000\" cy=\"2000\" r=\"1\"/>\n";
    const std::string beyond_every_factor =
        "<circle cx=\"0\" cy=\"0\" r=\"1\"/>\n<circle cx=\"3000000000\" cy=\"0\" r=\"1\"/>\n"
        "<circle cx=\"1500000000\" cy=\"1\" r=\"1\"/>\n";
    const std::string limit =
        " units apart, more than the 2147483647 that TSP solvers' "
        "distances hold; ";
    const std::vector<FitCase> cases = {
        {"a poster's corners at 10^6",
         {"-s1000000"},
         far_apart,
         "dravik: the nodes of the position file lie up to 6400000000" + limit +
             "--scale=100000 is the largest that fits\n"},
        {"the same with --xml",
         {"--xml", "-s1000000"},
         "<svg>" + far_apart + "</svg>",
         "dravik: the nodes of the position file lie up to 6400000000" + limit +
             "--scale=100000 is the largest that fits\n"},
        {"the same at 10^5", {"-s100000"}, far_apart, ""},
        {"beyond every factor",
         {},
         beyond_every_factor,
         "dravik: the nodes of the position file lie up to 3000000000" + limit +
             "no --scale fits, as the drawing itself is that large\n"},
        {"dots 2000 apart", {}, spaced_2000, ""},
        {"dots 2 apart",
         {},
         "<circle cx=\"0\" cy=\"0\" r=\"1\"/>\n<circle cx=\"2\" cy=\"0\" r=\"1\"/>\n"
         "<circle cx=\"0\" cy=\"2\" r=\"1\"/>\n<circle cx=\"2\" cy=\"2\" r=\"1\"/>\n",
         "dravik: the dots stand about 2 units apart, and TSP solvers round every distance to a "
         "whole unit; --scale=1000 keeps the tour true to the drawing\n"},
        {"dots 2 apart at 10^2",
         {"-s100"},
         "<circle cx=\"0\" cy=\"0\" r=\"1\"/>\n"
         "<circle cx=\"2\" cy=\"0\" r=\"1\"/>\n<circle cx=\"0\" cy=\"2\" r=\"1\"/>\n"
         "<circle cx=\"2\" cy=\"2\" r=\"1\"/>\n",
         "dravik: the dots stand about 2 units apart (200 as written), and TSP solvers round "
         "every distance to a whole unit; --scale=1000 keeps the tour true to the drawing\n"},
    };
    for (const FitCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), row.drawing);
        std::vector<std::string> arguments = row.arguments;
        arguments.emplace_back("drawing.svg");
        const ProgramResult result = run_dravik(scratch.path(), arguments);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_TRUE(result.output.ends_with(SUCCESS_END));
        EXPECT_EQ(result.error_output, row.error_output);
        EXPECT_TRUE(read_file(scratch.file("positions.tsp")).ends_with("\r\nEOF"));
    }
}

}  // namespace
