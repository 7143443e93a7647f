// The progress line's text, and how it is rewritten in place and cleared.

#include "stippler/command/progress_line.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace {

using dravik::stippler::progress_text;
using dravik::stippler::ProgressLine;
using dravik::stippler::StippleProgress;

TEST(ProgressLine, TellsTheIterationTheMovementAndTheTimeLeft) {
    // 0.3141 is shown to three decimals, and the 2.2 seconds left are rounded up to 3.
    EXPECT_EQ(progress_text({12, 50, 0.3141, 2.2}),
              "dravik-stipple: iteration 12 of 50, dots still move 0.314 px, about 3 s left");
}

TEST(ProgressLine, RewritesInPlaceAndClearsAtTheEnd) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ProgressLine line(ends[1]);
    line.report({9, 10, 10.5, 1});
    line.report({9, 10, 0.5, 0});
    line.finish();
    close(ends[1]);
    std::string written(4096, '\0');
    const ssize_t size = read(ends[0], written.data(), written.size());
    close(ends[0]);
    ASSERT_GT(size, 0);
    written.resize(static_cast<std::size_t>(size));
    const std::string first = progress_text({9, 10, 10.5, 1});
    const std::string second = progress_text({9, 10, 0.5, 0});
    // The second text is one character shorter (0.500 against 10.500), so a blank covers the first
    // one's last character, and the text is written again to put the cursor back at its end.
    // finish then blanks the line and returns to its start.
    ASSERT_EQ(first.size(), second.size() + 1);
    EXPECT_EQ(written, "\r" + first + "\r" + second + " \r" + second + "\r" +
                           std::string(second.size(), ' ') + "\r");
}

TEST(ProgressLine, NothingToClearWhenNothingWasShown) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ProgressLine line(ends[1]);
    line.finish();
    // With the write end closed, read returns 0 on the empty pipe; left open, it would block.
    close(ends[1]);
    char byte = 0;
    EXPECT_EQ(read(ends[0], &byte, 1), 0);
    close(ends[0]);
}

}  // namespace
