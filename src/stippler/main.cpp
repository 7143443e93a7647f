/*
 * Passes the command line to run_stippler and returns its result as the exit status.
 */
#include "stippler/command/stippler.h"

int main(int argc, char** argv) {
    return dravik::stippler::run_stippler(argc, argv);
}
