/*
 * Hands the caller's exit status back unchanged once the closing text is written and flushed.
 */
#include "front_end/end_program.h"

int end_program(TextSink& console, std::string_view message, int exit_status) {
    console.write(" end of programm : ");
    console.write(message);
    console.write("\n");
    console.write("\n\n\n");
    console.flush();
    return exit_status;
}
