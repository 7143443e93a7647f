// Destinations that cannot seek, through the built program: a FIFO as -o
// or standing as positions.tsp. Each gets the complete file once the run has
// succeeded, the same bytes as a regular file gets; a reader that goes away
// early ends the run with a clear line instead of a hang; nothing is left
// behind. The drawings pass a pipe's buffer many times over, so that the
// program really waits on its reader. Every wait is bounded.

#include "support/fifo_reader.h"
#include "support/program_run.h"
#include "support/started_program.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace {

// Node lines are about 23 bytes: some 450 KB of positions.tsp, seven times
// a pipe's usual buffer.
constexpr int CIRCLES = 20000;

// A drawing that both readers read alike, with coordinates that differ from
// circle to circle, so that a byte out of place shows.
std::string varied_drawing() {
    std::string drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
    for (int circle = 0; circle < CIRCLES; ++circle) {
        drawing += "<circle cx=\"" + std::to_string(circle * 37 % 1000) + "." +
                   std::to_string(circle % 100) + "\" cy=\"" + std::to_string(circle * 91 % 800) +
                   "\" r=\"1.5\"/>\n";
    }
    return drawing + "</svg>\n";
}

const std::string& drawing() {
    static const std::string made = varied_drawing();
    return made;
}

// The two readers: the default one and --xml.
const std::vector<std::vector<std::string>> READERS = {{}, {"--xml"}};

std::vector<std::string> with(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// What a run into a regular positions.tsp gives: the console and the file.
struct RegularRun {
    std::string console;
    std::string positions;
};

RegularRun regular_run(const std::vector<std::string>& reader) {
    const ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), drawing());
    const ProgramResult result = run_dravik(scratch.path(), with(reader, {"drawing.svg"}));
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.error_output, "");
    return {result.output, read_file(scratch.file("positions.tsp"))};
}

const std::string BROKEN_PIPE_END =
    " end of programm :  tsp file could not be written (Broken pipe)...\n\n\n\n\n";

bool is_fifo(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// True while the program's main thread sleeps in openat: it waits for the
// reader of its FIFO.
bool waits_in_open(pid_t pid) {
    const std::string call = read_file("/proc/" + std::to_string(pid) + "/syscall");
    return call.starts_with(std::to_string(SYS_openat) + " ");
}

// A directory with a drawing and a FIFO to write the position file into,
// and a directory of its own for the program's temporary files.
struct FifoRun {
    ScratchDirectory scratch;
    ScratchDirectory temporary;
    std::string fifo_name;

    explicit FifoRun(std::string name) : fifo_name(std::move(name)) {
        write_file(scratch.file("drawing.svg"), drawing());
        EXPECT_EQ(::mkfifo(scratch.file(fifo_name).c_str(), 0644), 0);
    }
    [[nodiscard]] std::vector<std::string> environment() const {
        return {"TMPDIR=" + temporary.path()};
    }
    // Nothing but the drawing and the FIFO, and no temporary file anywhere.
    void expect_nothing_left() const {
        std::vector<std::string> expected = {"drawing.svg", fifo_name};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(directory_names(scratch.path()), expected);
        EXPECT_TRUE(is_fifo(scratch.file(fifo_name)));
        EXPECT_EQ(directory_names(temporary.path()), std::vector<std::string>{});
    }
};

// A reader that stays reads the whole file, byte for byte that of a
// regular file, from a FIFO named with -o or standing as positions.tsp;
// the console is the usual one and the FIFO stays.
TEST(Fifo, ReaderThatStaysGetsTheCompleteFile) {
    struct FifoCase {
        std::string fifo_name;
        std::vector<std::string> arguments;
    };
    const std::vector<FifoCase> cases = {
        {"out.fifo", {"-o", "out.fifo", "drawing.svg"}},
        {"positions.tsp", {"drawing.svg"}},
    };
    for (const std::vector<std::string>& reader : READERS) {
        const RegularRun regular = regular_run(reader);
        for (const FifoCase& row : cases) {
            SCOPED_TRACE(testing::PrintToString(with(reader, row.arguments)));
            const FifoRun run(row.fifo_name);
            FifoReader fifo(run.scratch.file(row.fifo_name));
            StartedProgram program(run.scratch.path(), with(reader, row.arguments),
                                   run.environment());
            program.close_input();
            EXPECT_EQ(fifo.read(), regular.positions);
            ASSERT_TRUE(wait_until([&] { return program.has_ended(); }));
            const ProgramResult result = program.wait();
            EXPECT_EQ(result.exit_status, 0);
            EXPECT_EQ(result.output, regular.console);
            EXPECT_EQ(result.error_output, "");
            run.expect_nothing_left();
        }
    }
}

// A reader that goes after the first bytes: the copy fails with a broken
// pipe, which the run reports and ends with, instead of waiting for ever.
TEST(Fifo, ReaderThatLeavesEarlyEndsTheRun) {
    for (const std::vector<std::string>& reader : READERS) {
        SCOPED_TRACE(testing::PrintToString(reader));
        const FifoRun run("out.fifo");
        FifoReader fifo(run.scratch.file("out.fifo"));
        StartedProgram program(run.scratch.path(), with(reader, {"-o", "out.fifo", "drawing.svg"}),
                               run.environment());
        program.close_input();
        const std::string first_bytes = fifo.read(4096);
        EXPECT_TRUE(first_bytes.starts_with("NAME: output\r\n")) << first_bytes.substr(0, 100);
        fifo.close();
        ASSERT_TRUE(wait_until([&] { return program.has_ended(); }));
        const ProgramResult result = program.wait();
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.error_output, "dravik: cannot write 'out.fifo': Broken pipe\n");
        EXPECT_TRUE(result.output.ends_with(BROKEN_PIPE_END)) << result.output.substr(0, 200);
        run.expect_nothing_left();
    }
}

// With no reader the run waits for one, as every writer of a FIFO does,
// and delivers the whole file to the reader that comes.
TEST(Fifo, ReaderThatComesLateIsWaitedFor) {
    const RegularRun regular = regular_run({});
    const FifoRun run("positions.tsp");
    StartedProgram program(run.scratch.path(), {"drawing.svg"}, run.environment());
    program.close_input();
    ASSERT_TRUE(wait_until([&] { return waits_in_open(program.pid()) || program.has_ended(); }));
    ASSERT_FALSE(program.has_ended());
    FifoReader fifo(run.scratch.file("positions.tsp"));
    EXPECT_EQ(fifo.read(), regular.positions);
    ASSERT_TRUE(wait_until([&] { return program.has_ended(); }));
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, regular.console);
    run.expect_nothing_left();
}

// An interrupt while the run waits for its reader ends it as any interrupt
// does: by the same signal, with nothing written and nothing left.
TEST(Fifo, InterruptWhileWaitingForAReader) {
    for (const int signal_number : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal_number);
        const FifoRun run("out.fifo");
        StartedProgram program(run.scratch.path(), {"-o", "out.fifo", "drawing.svg"},
                               run.environment());
        program.close_input();
        ASSERT_TRUE(wait_until([&] { return waits_in_open(program.pid()); }));
        program.send_signal(signal_number);
        ASSERT_TRUE(wait_until([&] { return program.has_ended(); }));
        const ProgramResult result = program.wait();
        EXPECT_EQ(result.signal_number, signal_number);
        EXPECT_EQ(result.error_output, "");
        run.expect_nothing_left();
    }
}

}  // namespace
