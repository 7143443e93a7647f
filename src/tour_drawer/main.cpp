/*
 * Hands the command line to run_tour_drawer and returns its exit status.
 */
#include "tour_drawer/command/tour_drawer.h"

int main(int argc, char** argv) {
    return run_tour_drawer(argc, argv);
}
