#include "front_end/driver.h"

#include "extraction/conversion.h"
#include "extraction/file_source.h"
#include "front_end/console.h"
#include "front_end/end_program.h"
#include "front_end/standard_error.h"
#include "position_file/in_place_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

namespace {

constexpr std::string_view DASH_LINE =
    " -----------------------------------------------------------------\n";
constexpr std::string_view USAGE_MESSAGE = " wrong numer of arguments... use 'dravik filename.svg'";
constexpr std::string_view SUCCESS_MESSAGE = "data succesfull extracted (positions.tsp)...";
constexpr std::string_view INPUT_NOT_VALID = " input not valid...\n";
constexpr std::string_view NOT_CREATED = "tsp file could no be opened...\n";
constexpr const char* POSITION_FILE_NAME = "positions.tsp";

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

}  // namespace

int run_dravik(int argument_count, const char* const* arguments) {
    ensure_standard_descriptors();
    // A console reader that goes away must not end the run, and a file size
    // limit must fail a write (which removes the incomplete positions.tsp)
    // rather than kill the process.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
    Console console;

    console.clear();
    console.write("\n\n");
    console.write(DASH_LINE);
    console.write(" dravik\n");
    console.write(DASH_LINE);

    if (argument_count != 2) {
        return end_program(console, USAGE_MESSAGE, EXIT_USAGE);
    }
    const std::string file_name = arguments[1];
    console.write(" .svg: ");
    console.write(file_name);
    console.write("\n");
    console.write("\n");

    FileSource source(file_name);
    InPlaceFile positions(POSITION_FILE_NAME);
    StandardError notes;
    const ConversionResult result = convert_drawing({file_name, source}, console, notes, positions);
    return end_conversion(console, result);
}
