#include "front_end/driver.h"

#include "extraction/extract_positions.h"
#include "front_end/console.h"
#include "front_end/end_program.h"

#include <fcntl.h>
#include <unistd.h>
#include <csignal>
#include <string>

namespace {

constexpr std::string_view DASH_LINE =
    " -----------------------------------------------------------------\n";
constexpr std::string_view USAGE_MESSAGE = " wrong numer of arguments... use 'dravik filename.svg'";
constexpr std::string_view SUCCESS_MESSAGE = "data succesfull extracted (positions.tsp)...";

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

}  // namespace

void run_dravik(int argument_count, const char* const* arguments) {
    ensure_standard_descriptors();
    // A console reader that goes away must not end the run, and a file size
    // limit must fail a write (which removes the incomplete positions.tsp)
    // rather than kill the process.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
    console_open();

    console_clear();
    console_write("\n\n");
    console_write(DASH_LINE);
    console_write(" dravik\n");
    console_write(DASH_LINE);

    if (argument_count != 2) {
        end_program(USAGE_MESSAGE, EXIT_USAGE);
    }
    const std::string file_name = arguments[1];
    console_write(" .svg: ");
    console_write(file_name);
    console_write("\n");
    console_write("\n");

    extract_positions(file_name);
    end_program(SUCCESS_MESSAGE, EXIT_SUCCEEDED);
}
