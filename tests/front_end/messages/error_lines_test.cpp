/*
 * Compares the one-line error messages, built from a file name and a reason, with their full
 * expected text. The functions return strings and print nothing, so a single table can hold calls
 * to all of them, and one loop does the comparing.
 */
#include "front_end/messages/error_lines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(ErrorLines, NameTheOperationTheFileAndTheReason) {
    struct LineCase {
        std::string line;
        std::string expected;
    };
    // "-" reads as standard input when opening or reading and as standard output when creating or
    // writing, while "./-" is an ordinary file and keeps its quotes. A directory gets a shorter
    // line without "cannot open". cannot_read_line takes the reason as text, as "invalid block
    // type" has no errno value. The name with "%s" must come out unchanged, which fails if it is
    // ever used as a format. The reasons are the C library's English wording, so the rows depend
    // on its messages and on the locale.
    const std::vector<LineCase> cases = {
        {cannot_open_line("x.svg", ENOENT),
         "dravik: cannot open 'x.svg': No such file or directory"},
        {cannot_open_line("x.svg", EACCES), "dravik: cannot open 'x.svg': Permission denied"},
        {cannot_open_line("x.svg", EISDIR), "dravik: x.svg: Is a directory"},
        {cannot_open_line("-", EISDIR), "dravik: standard input: Is a directory"},
        {cannot_open_line("-", EBADF), "dravik: cannot open standard input: Bad file descriptor"},
        {cannot_read_line("x.svg", std::strerror(EIO)),
         "dravik: cannot read 'x.svg': Input/output error"},
        {cannot_read_line("-", std::strerror(EIO)),
         "dravik: cannot read standard input: Input/output error"},
        {cannot_read_line("./-", std::strerror(EIO)),
         "dravik: cannot read './-': Input/output error"},
        {cannot_read_line("x.svgz", "invalid block type"),
         "dravik: cannot read 'x.svgz': invalid block type"},
        {cannot_create_line("/path/positions.tsp", EACCES),
         "dravik: cannot create '/path/positions.tsp': Permission denied"},
        {cannot_write_line("/path/positions.tsp", ENOSPC),
         "dravik: cannot write '/path/positions.tsp': No space left on device"},
        {cannot_write_line("out.tsp", EFBIG), "dravik: cannot write 'out.tsp': File too large"},
        {cannot_write_line("-", EPIPE), "dravik: cannot write standard output: Broken pipe"},
        {cannot_write_line("./-", EPIPE), "dravik: cannot write './-': Broken pipe"},
        {cannot_create_line("-", EBADF),
         "dravik: cannot create standard output: Bad file descriptor"},
        {cannot_create_temporary_line("/tmp", EACCES),
         "dravik: cannot create a temporary file in '/tmp': Permission denied"},
        {cannot_write_temporary_line("/tmp", ENOSPC),
         "dravik: cannot write the temporary file in '/tmp': No space left on device"},
        {cannot_open_line("100% %s.svg", ENOENT),
         "dravik: cannot open '100% %s.svg': No such file or directory"},
        {usage_problem_line("missing drawing operand"), "dravik: missing drawing operand"},
    };
    // The calls ran while the table was being filled, so only finished strings are compared here.
    for (const LineCase& row : cases) {
        EXPECT_EQ(row.line, row.expected);
    }
}

}  // namespace
