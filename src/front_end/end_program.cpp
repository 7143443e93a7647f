#include "front_end/end_program.h"

#include "front_end/console.h"

#include <cstdlib>

void end_program(std::string_view message, int exit_status) {
    console_write(" end of programm : ");
    console_write(message);
    console_write("\n");
    console_write("\n\n\n");
    console_flush();
    std::exit(exit_status);
}
