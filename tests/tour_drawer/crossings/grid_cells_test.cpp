/*
 * Compares the cells a segment's walk visits with a separate count and with points known to lie on
 * the segment. The tests build a GridFrame with frame_for_tour, whose second argument limits how
 * many cells the tour's edges may pass in total, and hand segments to check_walk. That helper
 * gathers the cells through walk, then holds them against cells_passed and cell_of, so no list of
 * expected cells is stored.
 */
#include "tour_drawer/crossings/grid_cells.h"

#include "tour_drawer/crossings/wide_product.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The frame's narrow flag picks the number type of the walk. Cells are kept in visiting order with
// repeats, since check_walk finds a cell visited twice by comparing this list with its set.
std::vector<std::uint32_t> walk(const GridFrame& frame, const Point& a, const Point& b) {
    std::vector<std::uint32_t> cells;
    const auto visit = [&cells](std::uint32_t cell) { cells.push_back(cell); };
    if (frame.narrow) {
        for_each_cell<std::int64_t>(frame, a, b, visit);
    } else {
        for_each_cell<WideProduct>(frame, a, b, visit);
    }
    return cells;
}

// Cells are numbered row by row: row 3, column 2 in a grid of 11 columns is cell 35. The numbers
// must agree with those for_each_cell hands to its visitor.
std::uint32_t cell_of(const GridFrame& frame, const Point& point) {
    return frame.row_of(point.y) * frame.columns + frame.column_of(point.x);
}

// Checks the walk of one segment: its cells are distinct, as many as
// cells_passed says, and hold every point of the segment whose coordinates
// are whole (the ends, and those between them at equal steps).
void check_walk(const GridFrame& frame, const Point& a, const Point& b) {
    const std::vector<std::uint32_t> cells = walk(frame, a, b);
    const std::set<std::uint32_t> distinct(cells.begin(), cells.end());
    EXPECT_EQ(distinct.size(), cells.size());
    EXPECT_EQ(cells.size(), cells_passed(frame, a, b));
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    // The gcd gives the number of smallest whole steps: (5, 0) to (95, 30) has gcd(90, 30) = 30
    // steps of (3, 1). A segment of no length has gcd 0, and the 1 keeps the divisions below
    // defined.
    const std::int64_t steps = std::max<std::int64_t>(1, std::gcd(dx, dy));
    // Long segments are sampled: 1250 steps give a stride of 2 and 626 points.
    const std::int64_t stride = std::max<std::int64_t>(1, steps / 500);
    for (std::int64_t step = 0; step <= steps; step += stride) {
        // Dividing first is exact, as steps divides dx and dy, and it keeps the products within
        // the segment's own extent.
        const Point point{a.x + dx / steps * step, a.y + dy / steps * step};
        ASSERT_TRUE(distinct.count(cell_of(frame, point)) == 1)
            << "(" << point.x << ", " << point.y << ") outside the walk";
    }
    // A stride that does not divide the steps jumps past b, so b is checked by itself.
    ASSERT_TRUE(distinct.count(cell_of(frame, b)) == 1);
}

TEST(GridCells, AWalkHoldsEveryWholePointOfItsSegment) {
    std::mt19937_64 random(11);
    for (const std::int64_t extent :
         {std::int64_t{40}, std::int64_t{100'000}, COORDINATE_LIMIT - 1}) {
        std::uniform_int_distribution<std::int64_t> coordinate(-extent, extent);
        std::vector<Point> vertices(200);
        for (Point& vertex : vertices) {
            vertex = {coordinate(random), coordinate(random)};
        }
        // Lines through the grid's corners, and along its cell edges.
        vertices[0] = {-extent, -extent};
        vertices[1] = {extent, extent};
        vertices[2] = {-extent, extent};
        vertices[3] = {-extent, -extent};
        const GridFrame frame = frame_for_tour(vertices, UINT64_MAX);
        SCOPED_TRACE("extent " + std::to_string(extent) + ", side " + std::to_string(frame.side));
        // The corner points above make the box 2 * extent wide both ways, which is below 2^31 just
        // when extent is below 2^30.
        ASSERT_EQ(frame.narrow, extent < (std::int64_t{1} << 30));
        for (std::size_t index = 0; index + 1 < vertices.size(); ++index) {
            check_walk(frame, vertices[index], vertices[index + 1]);
        }
    }
}

// A frame is narrow only when its box is narrower than 2^31 both ways.
TEST(GridCells, ANarrowFrameIsNarrowBothWays) {
    const std::int64_t wide = std::int64_t{1} << 31;
    const std::vector<std::pair<Point, bool>> far_corners = {
        {{wide - 1, wide - 1}, true},
        {{wide, 0}, false},
        {{0, wide}, false},
        {{wide, wide}, false},
    };
    for (const auto& [corner, narrow] : far_corners) {
        SCOPED_TRACE(std::to_string(corner.x) + ", " + std::to_string(corner.y));
        const std::vector<Point> vertices = {{0, 0}, corner};
        EXPECT_EQ(frame_for_tour(vertices, UINT64_MAX).narrow, narrow);
    }
}

TEST(GridCells, CornersOfCellsAreWalkedThrough) {
    // A grid of side 10 over [0, 100]^2, and segments through the corners
    // of its cells, along their sides and within one cell.
    const std::vector<Point> box = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    GridFrame frame = frame_for_tour(box, UINT64_MAX);
    frame.side = 10;
    // Eleven and not ten, since the far border belongs to the box: 100 / 10 = 10 needs the indices
    // 0 to 10.
    frame.columns = 11;
    frame.rows = 11;
    const std::vector<std::pair<Point, Point>> segments = {
        {{0, 0}, {100, 100}}, {{0, 100}, {100, 0}}, {{10, 0}, {10, 100}}, {{0, 20}, {100, 20}},
        {{3, 3}, {7, 8}},     {{10, 10}, {10, 10}}, {{5, 0}, {95, 30}},   {{0, 30}, {30, 0}},
    };
    for (const auto& [a, b] : segments) {
        SCOPED_TRACE("(" + std::to_string(a.x) + ", " + std::to_string(a.y) + ") to (" +
                     std::to_string(b.x) + ", " + std::to_string(b.y) + ")");
        check_walk(frame, a, b);
        check_walk(frame, b, a);
    }
}

TEST(GridCells, LongEdgesMakeTheCellsLarger) {
    std::vector<Point> vertices;
    for (std::int64_t index = 0; index < 1000; ++index) {
        // From one side of the box to the other, again and again.
        vertices.push_back({index % 2 == 0 ? 0 : 1'000'000, index * 1000});
    }
    const GridFrame fine = frame_for_tour(vertices, UINT64_MAX);
    const GridFrame coarse = frame_for_tour(vertices, 8 * vertices.size());
    EXPECT_GT(coarse.side, fine.side);
    std::uint64_t visits = 0;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        // The modulo adds the closing edge, so 1000 edges share a limit of 8000 visits, 8 an edge
        // on average.
        visits += cells_passed(coarse, vertices[index], vertices[(index + 1) % vertices.size()]);
    }
    EXPECT_LE(visits, 8 * vertices.size());
    EXPECT_LE(fine.cell_count(), 2 * vertices.size() + 16);
}

}  // namespace
