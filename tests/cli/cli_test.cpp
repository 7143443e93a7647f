#include "support/program_run.h"

#include <gtest/gtest.h>

TEST(Cli, Smoke) {
    ScratchDirectory scratch;
    const ProgramResult result = run_dravik(scratch.path(), {});
    EXPECT_EQ(result.exit_status, 2);
}
