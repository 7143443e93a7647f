#include "front_end/driver.h"

#include "extraction/conversion.h"
#include "extraction/drawing_sources/file_source.h"
#include "extraction/drawing_sources/gzip/gzip_source.h"
#include "extraction/drawing_sources/standard_input_source.h"
#include "front_end/command_line/command_line.h"
#include "front_end/command_line/help_texts.h"
#include "front_end/command_line/option_problems.h"
#include "front_end/locale/user_language.h"
#include "front_end/messages/error_lines.h"
#include "front_end/messages/lost_dots_hint.h"
#include "front_end/messages/solver_limit_warning.h"
#include "front_end/messages/spacing_hint.h"
#include "front_end/signals/interrupt_signals.h"
#include "front_end/standard_streams/console.h"
#include "front_end/standard_streams/standard_error.h"
#include "front_end/standard_streams/standard_output_destination.h"
#include "position_file/replacement/replaced_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

// Threads of a run when -T leaves the choice to the machine: one for each
// processor, up to DEFAULT_MOST_THREADS; beyond that the reading and the
// writing set the pace.
constexpr unsigned DEFAULT_MOST_THREADS = 4;

// The line reader's helper threads for a run of `threads` threads: with
// one, none (the run stays on its own thread); with more, that many
// helpers do the work while the run's thread waits for them.
std::size_t line_reader_helpers(unsigned threads) {
    if (threads == 0) {
        threads = std::min(std::max(std::thread::hardware_concurrency(), 1U), DEFAULT_MOST_THREADS);
    }
    return threads == 1 ? 0 : threads;
}

// Exit statuses of a run.
constexpr int EXIT_SUCCEEDED = 0;
constexpr int EXIT_FILE_FAILED = 1;  // the drawing or positions.tsp failed
constexpr int EXIT_USAGE = 2;        // a wrong command line

constexpr std::string_view DASH_LINE =
    " -----------------------------------------------------------------\n";
constexpr std::string_view USAGE_MESSAGE = " wrong numer of arguments... use 'dravik filename.svg'";
constexpr std::string_view SUCCESS_MESSAGE = "data succesfull extracted (positions.tsp)...";
constexpr std::string_view INPUT_NOT_VALID = " input not valid...\n";
constexpr std::string_view NOT_CREATED = "tsp file could no be opened...\n";

// The core's notes on standard error, each after the program's name, as
// every line there is.
class ProgramNotes final : public NoteSink {
  public:
    explicit ProgramNotes(NoteSink& to) : to_(to) {}
    void note(std::string_view line) override {
        std::string text = "dravik: ";
        text += line;
        to_.note(text);
    }

  private:
    NoteSink& to_;
};

// Opens /dev/null on any of descriptors 0, 1 and 2 that is closed, so that
// no file the program opens can take the place of standard output and
// receive console text.
void ensure_standard_descriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) == -1) {
            const int opened = ::open("/dev/null", O_RDWR);
            if (opened > 2) {
                ::close(opened);
            }
        }
    }
}

// The end of every run: prints " end of programm : " with the message as
// plain text, a line end and three empty lines, and flushes the console.
// Returns the exit status, for main to end the process with.
int end_program(Console& console, std::string_view message, int exit_status) {
    console.write(" end of programm : ");
    console.write(message);
    console.write("\n");
    console.write("\n\n\n");
    console.flush();
    return exit_status;
}

// The closing line's message for a write that failed.
std::string write_failure_message(int error) {
    std::string message = " tsp file could not be written (";
    message += std::strerror(error);
    message += ")...\n";
    return message;
}

// Ends the run as the conversion's result says.
int end_conversion(Console& console, const ConversionResult& result) {
    switch (result.status) {
        case ConversionStatus::CONVERTED:
            return end_program(console, SUCCESS_MESSAGE, EXIT_SUCCEEDED);
        case ConversionStatus::OPEN_FAILED:
        case ConversionStatus::READ_FAILED:
        case ConversionStatus::REFUSED:
            return end_program(console, INPUT_NOT_VALID, EXIT_FILE_FAILED);
        case ConversionStatus::CREATE_FAILED:
            return end_program(console, NOT_CREATED, EXIT_FILE_FAILED);
        case ConversionStatus::WRITE_FAILED:
            return end_program(console, write_failure_message(result.error), EXIT_FILE_FAILED);
    }
    return EXIT_FILE_FAILED;
}

// How the position file is named on standard error: as the user named it
// with -o, or, for the usual positions.tsp, with the current directory's
// path, which the user did not type.
std::string shown_output_path(const CommandLine& command) {
    if (command.output_named) {
        return command.output;
    }
    char directory[PATH_MAX];
    if (::getcwd(directory, sizeof directory) == nullptr) {
        return command.output;
    }
    const std::string path = directory;
    return (path == "/" ? path : path + "/") + command.output;
}

// The standard-error line for a position file that could not be created
// or written: it names the unnamed temporary file's directory when the
// failure was there, and the position file otherwise.
std::string position_file_failure_line(const CommandLine& command, const ReplacedFile& positions,
                                       const ConversionResult& result) {
    const std::string temporary_directory = positions.failed_temporary_directory();
    if (result.status == ConversionStatus::CREATE_FAILED) {
        return temporary_directory.empty()
                   ? cannot_create_line(shown_output_path(command), result.error)
                   : cannot_create_temporary_line(temporary_directory, result.error);
    }
    return temporary_directory.empty()
               ? cannot_write_line(shown_output_path(command), result.error)
               : cannot_write_temporary_line(temporary_directory, result.error);
}

// The standard-error line that says why the run failed; nothing for a
// run that converted its drawing.
void note_failure(NoteSink& notes, const CommandLine& command, const ReplacedFile& positions,
                  const ConversionResult& result) {
    switch (result.status) {
        case ConversionStatus::CONVERTED:
            return;
        case ConversionStatus::OPEN_FAILED:
            notes.note(cannot_open_line(command.drawing, result.error));
            return;
        case ConversionStatus::READ_FAILED:
            notes.note(cannot_read_line(command.drawing, result.read_failure));
            return;
        case ConversionStatus::CREATE_FAILED:
        case ConversionStatus::WRITE_FAILED:
            notes.note(position_file_failure_line(command, positions, result));
            return;
        case ConversionStatus::REFUSED:
            return;  // the reader's own note has said why
    }
}

// The hint for a converted drawing that lost dots or gave too few nodes;
// none with -q. `compressed` tells that the drawing came compressed.
void note_lost_dots(NoteSink& notes, const CommandLine& command, const ConversionResult& result,
                    bool compressed) {
    if (result.status != ConversionStatus::CONVERTED || command.quiet) {
        return;
    }
    // The line reader's unknown positions count for the hint only where
    // their line starts a circle element: an editor's `id="circle12"`
    // lines hold the word too.
    const std::int64_t unknown =
        command.xml ? result.unknown_count : result.line_hints.unknown_elements;
    for (const std::string& line : lost_dots_hint(
             {result.position_count, unknown, result.cut_count, result.line_hints, result.left_out},
             command.xml, compressed)) {
        notes.note(line);
    }
}

// The standard-error lines about the solvers that read the file of a
// converted drawing: the warning that they cannot take it whole, and the
// hint that its dots stand too close for them. The warning says that the
// file will fail them, and stays with -q; the hint does not.
void note_solver_fit(NoteSink& notes, const CommandLine& command, const ConversionResult& result) {
    if (result.status != ConversionStatus::CONVERTED) {
        return;
    }
    if (const auto warning = solver_limit_warning(result.written_extent, command.scale_exponent)) {
        notes.note(*warning);
    }
    if (command.quiet) {
        return;
    }
    if (const auto hint =
            spacing_hint(result.written_extent, result.position_count, command.scale_exponent)) {
        notes.note(*hint);
    }
}

// Where the position file goes: standard output, or the destination named.
std::unique_ptr<ReplacedFile> position_target(const CommandLine& command, bool to_standard_output) {
    if (to_standard_output) {
        return std::make_unique<ReplacedFile>(OpenStream{STDOUT_FILENO});
    }
    return std::make_unique<ReplacedFile>(command.output);
}

// The drawing's bytes as stored: standard input for "-", the named file
// otherwise (read through GzipSource, which inflates them if compressed).
std::unique_ptr<ByteSource> drawing_source(const std::string& drawing) {
    if (drawing == STANDARD_INPUT_NAME) {
        return std::make_unique<StandardInputSource>();
    }
    return std::make_unique<FileSource>(drawing);
}

// Prints a text for -h or -V on standard output.
int show_text(std::string_view text) {
    Console console;
    console.write(text);
    console.flush();
    return EXIT_SUCCEEDED;
}

// Refuses a command line with a wrong option as GNU programs do: the
// problem and where to find help on standard error, nothing on the
// console, which is not even cleared.
int refuse_options(const CommandLine& command) {
    StandardError notes;
    notes.note(usage_problem_line(command.problem));
    notes.note(try_help_line("dravik"));
    return EXIT_USAGE;
}

// The banner that starts every run on the console, cleared first on a
// terminal.
void show_banner(Console& console) {
    console.clear();
    console.write("\n\n");
    console.write(DASH_LINE);
    console.write(" dravik\n");
    console.write(DASH_LINE);
}

// Converts the drawing the command line names into the position file,
// which goes to standard output if `to_standard_output`, and ends the run.
int convert(Console& console, StandardError& notes, const CommandLine& command,
            bool to_standard_output) {
    console.write(" .svg: ");
    console.write(command.drawing);
    console.write("\n");
    console.write("\n");

    const std::unique_ptr<ByteSource> stored = drawing_source(command.drawing);
    GzipSource source(*stored);
    const std::unique_ptr<ReplacedFile> positions = position_target(command, to_standard_output);
    ProgramNotes reader_notes(notes);
    const DrawingReader reader = command.xml ? DrawingReader::XML : DrawingReader::LINES;
    const CircleWriting writing{command.scale_exponent, !command.quiet};
    const std::string language = user_language();
    const ConversionResult result =
        convert_drawing({command.drawing, source, reader, line_reader_helpers(command.threads),
                         LINE_BATCH_SIZE, writing, language},
                        console, reader_notes, *positions);
    note_failure(notes, command, *positions, result);
    note_lost_dots(notes, command, result, source.compressed());
    note_solver_fit(notes, command, result);
    return end_conversion(console, result);
}

}  // namespace

int run_dravik(int argument_count, char* const* arguments) {
    ensure_standard_descriptors();
    // A console reader that goes away must not end the run, and a file size
    // limit must fail a write (which removes the incomplete file) rather
    // than kill the process.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
    const CommandLine command = parse_command_line(argument_count, arguments);
    if (command.action == CommandAction::SHOW_HELP) {
        return show_text(help_text());
    }
    if (command.action == CommandAction::SHOW_VERSION) {
        return show_text(version_text());
    }
    if (command.action == CommandAction::OPTION_ERROR) {
        return refuse_options(command);
    }
    handle_interrupt_signals();
    // While the position file takes standard output, the console texts go
    // to standard error, in order with the notes there.
    const bool to_standard_output =
        command.action == CommandAction::CONVERT && goes_to_standard_output(command.output);
    Console console(to_standard_output ? STDERR_FILENO : STDOUT_FILENO);
    StandardError notes(to_standard_output ? &console : nullptr);
    show_banner(console);
    if (command.action == CommandAction::USAGE_ERROR) {
        notes.note(usage_problem_line(command.problem));
        return end_program(console, USAGE_MESSAGE, EXIT_USAGE);
    }
    return convert(console, notes, command, to_standard_output);
}
