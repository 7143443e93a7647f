// Destinations that cannot seek, through the built program: a FIFO as -o
// or standing as positions.tsp, and standard output as a pipe (-o -,
// -o /dev/stdout). Each gets the complete file once the run has succeeded,
// the same bytes as a regular file gets; a reader that goes away early ends
// the run with a clear line instead of a hang; nothing is left behind. The
// drawings pass a pipe's buffer many times over, so that the program really
// waits on its reader. Every wait is bounded.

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

// What a run into a regular positions.tsp gives: the console, the file, and
// the hint on standard error that the dots stand close.
struct RegularRun {
    std::string console;
    std::string positions;
    std::string hints;
};

const std::string SPACING_HINT =
    "dravik: spread evenly over their box, the 20000 dots would stand about 6.4 units apart, "
    "and TSP solvers round every distance to a whole unit; --scale=10 keeps the tour true to "
    "the drawing\n";

// Standard error of a run whose console goes there too: the console, with
// the hint before the closing line.
std::string console_with_hints(const RegularRun& regular) {
    std::string text = regular.console;
    text.insert(text.rfind(" end of programm :"), regular.hints);
    return text;
}

RegularRun regular_run(const std::vector<std::string>& reader) {
    const ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), drawing());
    const ProgramResult result = run_dravik(scratch.path(), with(reader, {"drawing.svg"}));
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.error_output, SPACING_HINT);
    return {result.output, read_file(scratch.file("positions.tsp")), result.error_output};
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
            EXPECT_EQ(result.error_output, regular.hints);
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

// The position file to a pipe on standard output, named "-", /dev/stdout or
// /proc/self/fd/1: the pipe gets exactly the file, and the console goes to
// standard error.
TEST(StandardOutput, PipeGetsTheFileAndStandardErrorTheConsole) {
    for (const std::vector<std::string>& reader : READERS) {
        const RegularRun regular = regular_run(reader);
        for (const char* const output : {"-", "/dev/stdout", "/proc/self/fd/1"}) {
            SCOPED_TRACE(testing::PrintToString(with(reader, {"-o", output})));
            const ScratchDirectory scratch;
            const ScratchDirectory temporary;
            write_file(scratch.file("drawing.svg"), drawing());
            RunOptions options;
            options.environment = {"TMPDIR=" + temporary.path()};
            const ProgramResult result =
                run_dravik(scratch.path(), with(reader, {"-o", output, "drawing.svg"}), options);
            EXPECT_EQ(result.exit_status, 0);
            EXPECT_EQ(result.output, regular.positions);
            EXPECT_EQ(result.error_output, console_with_hints(regular));
            EXPECT_EQ(directory_names(scratch.path()), std::vector<std::string>{"drawing.svg"});
            EXPECT_EQ(directory_names(temporary.path()), std::vector<std::string>{});
        }
    }
}

// A reader of standard output that goes after the first bytes: the broken
// pipe is told, in order after the console, and the run fails.
TEST(StandardOutput, ReaderThatLeavesEarlyEndsTheRun) {
    struct LeavingCase {
        std::vector<std::string> arguments;
        std::string error_line;
    };
    const std::vector<LeavingCase> cases = {
        {{"-o", "-", "drawing.svg"}, "dravik: cannot write standard output: Broken pipe\n"},
        {{"--xml", "-o-", "drawing.svg"}, "dravik: cannot write standard output: Broken pipe\n"},
        {{"-o", "/dev/stdout", "drawing.svg"}, "dravik: cannot write '/dev/stdout': Broken pipe\n"},
    };
    for (const LeavingCase& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), drawing());
        RunOptions options;
        options.output_reader_leaves_after = 4096;
        const ProgramResult result = run_dravik(scratch.path(), row.arguments, options);
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_TRUE(result.output.starts_with("NAME: output\r\n"));
        EXPECT_TRUE(result.error_output.ends_with(row.error_line + BROKEN_PIPE_END))
            << result.error_output.substr(result.error_output.size() - 300);
        EXPECT_EQ(directory_names(scratch.path()), std::vector<std::string>{"drawing.svg"});
    }
}

// "-" is standard output whatever it is: a regular file opened for
// appending gets the file after what it held, written front to back.
TEST(StandardOutput, AppendedRegularFileGetsTheFileAtItsEnd) {
    const RegularRun regular = regular_run({});
    const ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), drawing());
    write_file(scratch.file("appended.txt"), "what it held\n");
    RunOptions options;
    options.output_file = scratch.file("appended.txt");
    const ProgramResult result = run_dravik(scratch.path(), {"-o", "-", "drawing.svg"}, options);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.error_output, console_with_hints(regular));
    EXPECT_EQ(read_file(scratch.file("appended.txt")), "what it held\n" + regular.positions);
}

// A destination that can seek is written as ever even when standard output
// is the same file: /dev/null keeps the console on standard output.
TEST(StandardOutput, SeekableSameFileKeepsTheConsole) {
    const ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), drawing());
    RunOptions options;
    options.output_file = "/dev/null";
    const ProgramResult result =
        run_dravik(scratch.path(), {"-o", "/dev/null", "drawing.svg"}, options);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.error_output, SPACING_HINT);
}

// The console with the notes (lines of standard error) written into it,
// each just before the first text of its place in `befores` after the note
// before it.
std::string with_notes_before(std::string console, const std::string& notes,
                              const std::vector<std::string>& befores) {
    std::size_t from = 0;
    std::size_t note_start = 0;
    for (const std::string& before : befores) {
        const std::size_t note_end = notes.find('\n', note_start) + 1;
        const std::size_t at = console.find(before, from);
        EXPECT_NE(at, std::string::npos) << before;
        console.insert(at, notes.substr(note_start, note_end - note_start));
        from = at + note_end - note_start;
        note_start = note_end;
    }
    EXPECT_EQ(note_start, notes.size()) << "a note without its place";
    return console;
}

// While the console shares standard error with the notes, each note stands
// where it was made: the hint after the summary, before the closing line;
// the XML reader's note after the progress line of the circle before it.
TEST(StandardOutput, NotesKeepTheirPlaceAmongTheConsoleTexts) {
    const std::string closing = " end of programm :";
    struct NoteCase {
        std::vector<std::string> reader;
        std::string drawing;
        std::vector<std::string> befores;  // for each note, the text it comes before
    };
    const std::vector<NoteCase> cases = {
        {{}, "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx=\"4\"/>\n", {closing, closing}},
        {{"--xml"},
         "<svg><circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx=\"5%\" cy=\"2\" r=\"3\"/>\n"
         "<circle cx=\"7\" cy=\"8\" r=\"9\"/></svg>\n",
         {" unknown position...", closing, closing}},
    };
    for (const NoteCase& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.reader));
        const ScratchDirectory scratch;
        write_file(scratch.file("drawing.svg"), row.drawing);
        const ProgramResult regular = run_dravik(scratch.path(), with(row.reader, {"drawing.svg"}));
        const ProgramResult result =
            run_dravik(scratch.path(), with(row.reader, {"-o", "-", "drawing.svg"}));
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.output, read_file(scratch.file("positions.tsp")));
        EXPECT_EQ(result.error_output,
                  with_notes_before(regular.output, regular.error_output, row.befores));
    }
}

// A failure of the temporary file names its directory, and the stream gets
// nothing: a directory that does not exist, and a file size limit.
TEST(StandardOutput, TemporaryFileFailuresNameItsDirectory) {
    const ScratchDirectory scratch;
    const ScratchDirectory temporary;
    write_file(scratch.file("drawing.svg"), drawing());
    struct TemporaryCase {
        std::string directory;
        rlim_t file_size_limit;
        std::string error_output;
        std::string console_end;
    };
    const std::string missing = scratch.file("missing");
    const std::vector<TemporaryCase> cases = {
        {missing, RLIM_INFINITY,
         "dravik: cannot create a temporary file in '" + missing + "': No such file or directory\n",
         " end of programm : tsp file could no be opened...\n\n\n\n\n"},
        {temporary.path(), 100000,
         "dravik: cannot write the temporary file in '" + temporary.path() + "': File too large\n",
         " end of programm :  tsp file could not be written (File too large)...\n\n\n\n\n"},
    };
    for (const TemporaryCase& row : cases) {
        SCOPED_TRACE(row.directory);
        RunOptions options;
        options.environment = {"TMPDIR=" + row.directory};
        options.file_size_limit = row.file_size_limit;
        const ProgramResult result =
            run_dravik(scratch.path(), {"-o", "-", "drawing.svg"}, options);
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.output, "");
        EXPECT_TRUE(result.error_output.ends_with(row.error_output + row.console_end))
            << result.error_output.substr(result.error_output.size() - 300);
        EXPECT_EQ(directory_names(scratch.path()), std::vector<std::string>{"drawing.svg"});
        EXPECT_EQ(directory_names(temporary.path()), std::vector<std::string>{});
    }
}

// A FIFO's reader is let go with nothing when the run fails before the
// copy: it reads the end at once.
TEST(Fifo, FailureBeforeTheCopyGivesTheReaderNothing) {
    const FifoRun run("out.fifo");
    FifoReader fifo(run.scratch.file("out.fifo"));
    StartedProgram program(run.scratch.path(), {"-o", "out.fifo", "drawing.svg"},
                           {"TMPDIR=" + run.scratch.file("missing")});
    program.close_input();
    EXPECT_EQ(fifo.read(), "");
    ASSERT_TRUE(wait_until([&] { return program.has_ended(); }));
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.error_output, "dravik: cannot create a temporary file in '" +
                                       run.scratch.file("missing") +
                                       "': No such file or directory\n");
    run.expect_nothing_left();
}

}  // namespace
