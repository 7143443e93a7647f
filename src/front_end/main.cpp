#include "front_end/driver.h"

int main(int argc, char** argv) {
    run_dravik(argc, argv);
}
