// --scale through the built program: the node lines hold what the default
// reader writes for the same drawing with the point of every cx and cy
// value it takes moved, while the console and the exit status stay those
// of the run without the option.

#include "support/program_run.h"
#include "support/short_line_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// `dravik --scale=F drawing` against `dravik rewritten-drawing`, the
// drawing with its points moved by the test itself, at every factor, on
// one thread and on several. Both drawings are named drawing.svg, each in a
// directory of its own, so that the consoles can be compared.
TEST(Scale, NodeLinesAreThoseOfTheDrawingWithItsPointsMoved) {
    int failures = 0;
    for (std::uint64_t seed = 0; seed < 12 && failures < 3; ++seed) {
        const std::string drawing = short_line_drawing(seed);
        const ScratchDirectory plain;
        write_file(plain.file("drawing.svg"), drawing);
        const ProgramResult unscaled = run_dravik(plain.path(), {"drawing.svg"});
        ASSERT_EQ(unscaled.exit_status, 0);
        for (unsigned places = 1; places <= 6; ++places) {
            const std::string factor = "1" + std::string(places, '0');
            const std::string threads = seed % 2 == 0 ? "-T1" : "-T4";
            SCOPED_TRACE("short_line_drawing(" + std::to_string(seed) + ") at " + factor + ", " +
                         threads);
            const ScratchDirectory scaled_run;
            write_file(scaled_run.file("drawing.svg"), drawing);
            const ProgramResult scaled =
                run_dravik(scaled_run.path(), {threads, "--scale=" + factor, "drawing.svg"});
            const ScratchDirectory moved_run;
            write_file(moved_run.file("drawing.svg"), drawing_with_moved_points(drawing, places));
            const ProgramResult moved = run_dravik(moved_run.path(), {threads, "drawing.svg"});
            EXPECT_EQ(scaled.exit_status, 0);
            EXPECT_EQ(moved.exit_status, 0);
            EXPECT_EQ(scaled.output, unscaled.output);
            const std::string scaled_file = read_file(scaled_run.file("positions.tsp"));
            EXPECT_EQ(scaled_file, read_file(moved_run.file("positions.tsp")));
            failures += scaled_file == read_file(moved_run.file("positions.tsp")) ? 0 : 1;
        }
    }
}

// --scale=1 is no option at all: the same console, standard error, file and
// exit status, for both readers.
TEST(Scale, FactorOneChangesNothing) {
    const std::string drawing = short_line_drawing(99);
    for (const std::vector<std::string>& reader :
         std::vector<std::vector<std::string>>{{}, {"--xml"}}) {
        SCOPED_TRACE(testing::PrintToString(reader));
        const ScratchDirectory without;
        const ScratchDirectory with;
        write_file(without.file("drawing.svg"), drawing);
        write_file(with.file("drawing.svg"), drawing);
        std::vector<std::string> plain_arguments = reader;
        plain_arguments.emplace_back("drawing.svg");
        std::vector<std::string> scaled_arguments = reader;
        scaled_arguments.insert(scaled_arguments.end(), {"-s", "1", "drawing.svg"});
        const ProgramResult plain = run_dravik(without.path(), plain_arguments);
        const ProgramResult scaled = run_dravik(with.path(), scaled_arguments);
        EXPECT_EQ(scaled.exit_status, plain.exit_status);
        EXPECT_EQ(scaled.output, plain.output);
        EXPECT_EQ(scaled.error_output, plain.error_output);
        EXPECT_EQ(read_file(with.file("positions.tsp")), read_file(without.file("positions.tsp")));
    }
}

}  // namespace
