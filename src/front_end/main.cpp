/*
 * Passes the command line on and returns the run's exit status.
 */
#include "front_end/driver.h"

int main(int argc, char** argv) {
    return run_dravik(argc, argv);
}
