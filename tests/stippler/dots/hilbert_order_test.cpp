/*
 * Checks the pixel order that hilbert_order returns for six image sizes: a sorted copy must read
 * 0, 1, 2 and so on, and the unsorted order is then walked to measure each step.
 */
#include "stippler/dots/hilbert_order.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dravik::stippler {
namespace {

// Every pixel once; inside a square each step goes to a neighbouring pixel.
TEST(HilbertOrder, VisitsEveryPixelOnceStepByStep) {
    struct Case {
        std::size_t width, height;
    };
    const Case cases[] = {{1, 1}, {64, 64}, {128, 192}, {130, 70}, {3, 200}, {200, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        std::vector<std::uint32_t> order = hilbert_order(c.width, c.height);
        ASSERT_EQ(order.size(), c.width * c.height);
        std::vector<std::uint32_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < sorted.size(); ++i)
            ASSERT_EQ(sorted[i], i);
        bool whole_squares = c.width % HILBERT_BLOCK == 0 && c.height % HILBERT_BLOCK == 0;
        if (!whole_squares)
            continue;
        for (std::size_t i = 1; i < order.size(); ++i) {
            if (i % (HILBERT_BLOCK * HILBERT_BLOCK) == 0)
                continue;  // the next square
            // An index splits into its column (index % width) and its row (index / width). The
            // signed casts matter, since a step to the left would wrap in std::size_t: from column
            // 4 to 3 must give -1, not a huge number.
            long dx = long(order[i] % c.width) - long(order[i - 1] % c.width);
            long dy = long(order[i] / c.width) - long(order[i - 1] / c.width);
            ASSERT_EQ(std::abs(dx) + std::abs(dy), 1) << i;
        }
    }
}

}  // namespace
}  // namespace dravik::stippler
