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
const std::string LIMITS =
    " units apart; LKH stops beyond 21474836 units, linkern and Concorde beyond 2147483647; ";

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

// The example at the largest factor: no hint, and the warning that LKH
// cannot take it (its diagonal, 708.9 units, times 10^6); the same header
// and count, and every node line the unscaled one with both fields times
// the factor, in the node line's TSPLIB form.
TEST(SolverFit, ScaledExampleIsTheUnscaledFileTimesTheFactor) {
    const ScratchDirectory plain;
    const ScratchDirectory scaled;
    ASSERT_EQ(run_dravik(plain.path(), {EXAMPLE_DRAWING}).exit_status, 0);
    const ProgramResult result = run_dravik(scaled.path(), {"--scale=1000000", EXAMPLE_DRAWING});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.error_output, "dravik: the nodes of the position file lie up to 708867509" +
                                       LIMITS +
                                       "--scale=10000 is the largest that fits them all\n");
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

std::string circle_at(const std::string& cx, const std::string& cy) {
    return "<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"1\"/>\n";
}

// A square grid of 20 by 20 dots, `spacing` apart.
std::string grid_drawing(int spacing) {
    std::string drawing;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            drawing += circle_at(std::to_string(column * spacing), std::to_string(row * spacing));
        }
    }
    return drawing;
}

// The warning and the hint for drawings of every spread; the run succeeds
// and writes its file whichever it gives.
TEST(SolverFit, WarningAndHintSayWhenTheSpreadMatters) {
    const std::string far_apart =
        circle_at("0", "0") + circle_at("3840", "5120") + circle_at("2000", "1000");
    const std::string beyond_every_factor =
        circle_at("0", "0") + circle_at("3000000000", "0") + circle_at("1500000000", "1");
    const std::string poster_warning =
        "dravik: the nodes of the position file lie up to 6400000000" + LIMITS +
        "--scale=1000 is the largest that fits them all\n";
    const std::string close_grid =
        ", and TSP solvers round every distance to a whole unit; --scale=100 keeps the tour true "
        "to the drawing\n";
    const std::vector<FitCase> cases = {
        {"a poster's corners at 10^6", {"-s1000000"}, far_apart, poster_warning},
        {"the same with --xml",
         {"--xml", "-s1000000"},
         "<svg>" + far_apart + "</svg>",
         poster_warning},
        {"the same at 10^4",
         {"-s10000"},
         far_apart,
         "dravik: the nodes of the position file lie up to 64000000" + LIMITS +
             "--scale=1000 is the largest that fits them all\n"},
        {"the same at 10^3", {"-s1000"}, far_apart, ""},
        {"beyond every factor",
         {},
         beyond_every_factor,
         "dravik: the nodes of the position file lie up to 3000000000" + LIMITS +
             "no --scale fits, as the drawing itself is that large\n"},
        // The largest factor that fits brings the nodes exactly to LKH's
        // limit.
        {"at LKH's limit once scaled back",
         {"-s10"},
         circle_at("0", "0") + circle_at("21474836", "0") + circle_at("1", "0"),
         "dravik: the nodes of the position file lie up to 214748360" + LIMITS +
             "--scale=1 is the largest that fits them all\n"},
        // From 10^15 units on, the distance is shown with an exponent.
        {"at 10^15 units",
         {},
         circle_at("0", "0") + circle_at("1000000000000000", "0") + circle_at("1", "0"),
         "dravik: the nodes of the position file lie up to 1e+15" + LIMITS +
             "no --scale fits, as the drawing itself is that large\n"},
        {"dots 50 apart", {}, grid_drawing(50), ""},
        {"dots 2 apart",
         {},
         grid_drawing(2),
         "dravik: spread evenly over their box, the 400 dots would stand about 2 units apart" +
             close_grid},
        {"dots 2 apart at 10^1",
         {"-s10"},
         grid_drawing(2),
         "dravik: spread evenly over their box, the 400 dots would stand about 2 units apart (20 "
         "as written)" +
             close_grid},
        {"dots 2 apart at 10^2", {"-s100"}, grid_drawing(2), ""},
        {"three dots 2 apart",
         {},
         circle_at("0", "0") + circle_at("2", "0") + circle_at("0", "2"),
         ""},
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

// The example heart: the hint names a factor, and with that factor, and
// with ten times more, it is silent.
TEST(SolverFit, FollowingTheHintOnTheExampleSilencesIt) {
    const ScratchDirectory scratch;
    const ProgramResult first = run_dravik(scratch.path(), {EXAMPLE_DRAWING});
    const std::size_t named = first.error_output.find("--scale=");
    ASSERT_NE(named, std::string::npos) << first.error_output;
    const std::string option =
        first.error_output.substr(named, first.error_output.find(' ', named) - named);
    EXPECT_EQ(option, "--scale=10");
    for (const std::string& factor : {option, std::string("--scale=100")}) {
        SCOPED_TRACE(factor);
        const ProgramResult followed = run_dravik(scratch.path(), {factor, EXAMPLE_DRAWING});
        EXPECT_EQ(followed.exit_status, 0);
        EXPECT_EQ(followed.error_output, "");
    }
}

}  // namespace
