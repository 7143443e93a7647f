// On a terminal the console leaves out progress lines that the next progress
// line overwrites before they have been written out. These tests run the
// program on a pseudo-terminal and check what the user must not notice: the
// screen ends up as with every byte written, every byte is written where
// leaving one out would show, and text reaches the terminal while the
// program waits for its drawing.

#include "support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string CLEAR_SEQUENCE = "\x1b[H\x1b[2J";

enum class CarriageReturns { AS_THEY_ARE, AS_LINE_ENDS };

// The program running on a pseudo-terminal; its controlling side is read by
// the test.
struct TerminalRun {
    pid_t child = -1;
    int controller = -1;
    std::string output;
};

// Sets the program's side of the terminal: bytes pass as written, or every
// carriage return becomes a line end.
void set_terminal_mode(int terminal, CarriageReturns carriage_returns) {
    termios settings{};
    ::tcgetattr(terminal, &settings);
    ::cfmakeraw(&settings);
    if (carriage_returns == CarriageReturns::AS_LINE_ENDS) {
        settings.c_oflag = OPOST | OCRNL;
    }
    ::tcsetattr(terminal, TCSANOW, &settings);
}

// Starts dravik with the arguments in the directory, its standard output a
// terminal of `columns` columns (0: a terminal that does not tell) and its
// standard input the file at `input` (opened for reading when the program
// starts).
TerminalRun start_on_terminal(const std::string& directory,
                              const std::vector<std::string>& arguments, unsigned short columns,
                              CarriageReturns carriage_returns,
                              const std::string& input = "/dev/null") {
    TerminalRun run;
    run.controller = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (run.controller < 0 || ::grantpt(run.controller) != 0 || ::unlockpt(run.controller) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    const std::string terminal_name = ::ptsname(run.controller);
    const winsize size{24, columns, 0, 0};
    ::ioctl(run.controller, TIOCSWINSZ, &size);
    const std::string binary = dravik_binary();
    std::vector<char*> argv = program_arguments(binary, arguments);
    run.child = ::fork();
    if (run.child == 0) {
        ::setsid();
        const int terminal = ::open(terminal_name.c_str(), O_RDWR);
        const int null_device = ::open("/dev/null", O_RDWR);
        set_terminal_mode(terminal, carriage_returns);
        ::dup2(terminal, STDOUT_FILENO);
        ::dup2(null_device, STDERR_FILENO);
        const int standard_input = ::open(input.c_str(), O_RDONLY);
        if (standard_input >= 0 && ::dup2(standard_input, STDIN_FILENO) >= 0 &&
            ::chdir(directory.c_str()) == 0) {
            ::execv(binary.c_str(), argv.data());
        }
        ::_exit(127);
    }
    return run;
}

// Reads what reaches the terminal until `wanted` has arrived (or, with an
// empty `wanted`, until the program has closed the terminal), for at most
// ten seconds. Returns whether it came.
bool read_terminal_until(TerminalRun& run, const std::string& wanted) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buffer[65536];
    while (wanted.empty() || run.output.find(wanted) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            give_up - std::chrono::steady_clock::now());
        pollfd terminal{run.controller, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&terminal, 1, static_cast<int>(left.count())) == 0) {
            return false;
        }
        const ssize_t got = ::read(run.controller, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return wanted.empty();  // the program has closed its side
        }
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// Opens the drawing, a named pipe, for writing once the program has opened
// it for reading; -1 if it does not within ten seconds.
int open_pipe_for_writing(const std::string& path) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < give_up) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor >= 0) {
            ::fcntl(descriptor, F_SETFL, 0);
            return descriptor;
        }
        ::usleep(1000);
    }
    return -1;
}

// Collects the rest of the output and waits for the program to end.
std::string finish(TerminalRun& run) {
    EXPECT_TRUE(read_terminal_until(run, ""));
    ::close(run.controller);
    int status = 0;
    ::waitpid(run.child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return run.output;
}

std::string run_on_terminal(const ScratchDirectory& scratch, unsigned short columns,
                            CarriageReturns carriage_returns = CarriageReturns::AS_THEY_ARE) {
    TerminalRun run = start_on_terminal(scratch.path(), {"drawing.svg"}, columns, carriage_returns);
    return finish(run);
}

// What a terminal of `columns` columns shows after these bytes: text is
// written over what stands there, a carriage return goes back to the start
// of the line, a line end starts the next one, and a line that reaches the
// right margin goes on in the next line.
struct Screen {
    std::vector<std::string> lines;
    std::size_t line = 0;
    std::size_t column = 0;
};

Screen draw(const std::string& bytes, std::size_t columns) {
    Screen screen;
    screen.lines.emplace_back();
    for (const char byte : bytes) {
        if (byte == '\r') {
            screen.column = 0;
            continue;
        }
        if (byte == '\n' || screen.column == columns) {
            ++screen.line;
            screen.column = 0;
            screen.lines.resize(std::max(screen.lines.size(), screen.line + 1));
            if (byte == '\n') {
                continue;
            }
        }
        std::string& line = screen.lines[screen.line];
        line.resize(std::max(line.size(), screen.column + 1), ' ');
        line[screen.column++] = byte;
    }
    return screen;
}

std::string without_clear_sequence(const std::string& output) {
    EXPECT_EQ(output.substr(0, CLEAR_SEQUENCE.size()), CLEAR_SEQUENCE);
    return output.substr(CLEAR_SEQUENCE.size());
}

// A drawing of many circles whose progress lines differ in length (wide
// values make longer ones, some wider than any terminal here), with unknown
// positions and other lines between them; long enough to be read in several
// blocks.
std::string mixed_drawing() {
    std::mt19937 generator(5);
    std::uniform_int_distribution<int> kind(0, 39);
    std::uniform_int_distribution<int> coordinate(0, 99999);
    std::string drawing = "<svg>\n";
    for (int line = 0; line < 20000; ++line) {
        const int which = kind(generator);
        const std::string x = std::to_string(coordinate(generator) / 100.0);
        if (which == 0) {
            drawing += "<circle cx=\"" + x + "\"/>\n";  // unknown position
        } else if (which == 1) {
            drawing += "<path d=\"M 0 0\"/>\n";
        } else if (which == 2) {
            drawing += "<circle cx=\"123456" + x + "\" cy=\"1\" r=\"2\"/>\n";
        } else if (which == 3) {
            drawing += "<circle cx=\"1" + std::string(40, '2') + "\" cy=\"1\" r=\"2\"/>\n";
        } else {
            drawing +=
                "<circle cx=\"" + x + "\" cy=\"" + std::to_string(which) + "\" r=\"1.5\"/>\n";
        }
    }
    return drawing + "</svg>\n";
}

TEST(ConsoleOnTerminal, ScreenEndsAsWithEveryByteWritten) {
    ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), mixed_drawing());
    const std::string every_byte = run_dravik(scratch.path(), {"drawing.svg"}).output;
    for (const unsigned short columns : std::vector<unsigned short>{80, 200}) {
        SCOPED_TRACE("columns: " + std::to_string(columns));
        const std::string shown = without_clear_sequence(run_on_terminal(scratch, columns));
        const Screen expected = draw(every_byte, columns);
        const Screen got = draw(shown, columns);
        EXPECT_EQ(got.lines, expected.lines);
        EXPECT_EQ(got.line, expected.line);
        EXPECT_EQ(got.column, expected.column);
        // Most progress lines were left out.
        EXPECT_LT(shown.size(), every_byte.size() / 5);
    }
}

TEST(ConsoleOnTerminal, TerminalOfUnknownWidthIsTakenAsEightyColumns) {
    ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), mixed_drawing());
    EXPECT_EQ(run_on_terminal(scratch, 0), run_on_terminal(scratch, 80));
}

TEST(ConsoleOnTerminal, EveryByteWhereLeavingOneOutWouldShow) {
    ScratchDirectory scratch;
    write_file(scratch.file("drawing.svg"), mixed_drawing());
    const std::string every_byte = run_dravik(scratch.path(), {"drawing.svg"}).output;
    {
        SCOPED_TRACE("progress lines wrap on a narrow terminal");
        EXPECT_EQ(run_on_terminal(scratch, 40), CLEAR_SEQUENCE + every_byte);
    }
    {
        SCOPED_TRACE("the terminal turns carriage returns into line ends");
        std::string expected = CLEAR_SEQUENCE + every_byte;
        std::replace(expected.begin(), expected.end(), '\r', '\n');
        EXPECT_EQ(run_on_terminal(scratch, 80, CarriageReturns::AS_LINE_ENDS), expected);
    }
}

// The drawing comes from a pipe that the test holds open: what the program
// has printed for the part that has come must reach the terminal while it
// waits for more, on one thread as with helper threads, from a named pipe
// as from standard input.
TEST(ConsoleOnTerminal, TextReachesTheTerminalWhileTheDrawingWaits) {
    struct WaitCase {
        std::string name;
        std::vector<std::string> arguments;
        bool drawing_on_standard_input;
    };
    const std::vector<WaitCase> cases = {
        {"default threads", {"drawing.svg"}, false},
        {"one thread", {"-T1", "drawing.svg"}, false},
        {"one thread, standard input", {"-T1", "-"}, true},
        {"two helper threads, standard input", {"-T2", "-"}, true},
    };
    for (const WaitCase& row : cases) {
        SCOPED_TRACE(row.name);
        ScratchDirectory scratch;
        const std::string drawing_path = scratch.file("drawing.svg");
        ASSERT_EQ(::mkfifo(drawing_path.c_str(), 0600), 0);
        TerminalRun run =
            start_on_terminal(scratch.path(), row.arguments, 80, CarriageReturns::AS_THEY_ARE,
                              row.drawing_on_standard_input ? drawing_path : "/dev/null");
        const int drawing = open_pipe_for_writing(drawing_path);
        ASSERT_GE(drawing, 0);
        const std::string first_part =
            "<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx=\"4\" cy=\"5\" r=\"6\"/>\n"
            "<circle cx=\"7\" cy=\"8\" r=\"9\"/>\n<circle cx=\"7\"/>\n";
        ASSERT_EQ(::write(drawing, first_part.data(), first_part.size()),
                  static_cast<ssize_t>(first_part.size()));
        // The program now waits for more of the drawing; what it has printed
        // so far must be on the terminal meanwhile.
        const std::string last_progress = " pos.:   7.000   8.000 / rad.:   9.000             \r";
        EXPECT_TRUE(read_terminal_until(run, last_progress + " unknown position...\n"));
        const std::string last_part = "<circle cx=\"10\" cy=\"11\" r=\"12\"/>\n";
        ASSERT_EQ(::write(drawing, last_part.data(), last_part.size()),
                  static_cast<ssize_t>(last_part.size()));
        ::close(drawing);
        const std::string output = finish(run);
        EXPECT_NE(output.find(" number of positions: 4 "), std::string::npos);
    }
}

}  // namespace
