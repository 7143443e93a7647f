/*
 * Chooses the grid in which a tour's edges are sorted into cells, and counts how many cells a
 * segment's walk visits. The box of the vertices gives a first side of about one cell an edge;
 * frame_for_tour then doubles it until both the number of cells and the total of visits are within
 * bounds. The visits are counted from end cells alone, without walking, so trying a side costs one
 * pass over the tour.
 */
#include "tour_drawer/crossings/grid_cells.h"

#include <algorithm>
#include <cmath>

namespace {

// At most about two cells for every edge, however long and thin the box.
constexpr std::uint64_t CELLS_PER_EDGE = 2;
constexpr std::uint64_t FEWEST_CELLS_ALLOWED = 16;
// Below 2^31 both ways, each product in for_each_cell stays below 2^62 and the sum of two below
// 2^63, so 64 bits hold them.
constexpr std::int64_t NARROW_LIMIT = std::int64_t{1} << 31;

struct Box {
    std::int64_t left;
    std::int64_t bottom;
    std::int64_t width;
    std::int64_t height;
};

Box box_of(std::span<const Point> vertices) {
    std::int64_t left = vertices[0].x;
    std::int64_t right = left;
    std::int64_t bottom = vertices[0].y;
    std::int64_t top = bottom;
    for (const Point& vertex : vertices) {
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        bottom = std::min(bottom, vertex.y);
        top = std::max(top, vertex.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// A cell's side for about one cell for every edge.
std::int64_t first_side(const Box& box, std::size_t edges) {
    const auto count = static_cast<double>(edges);
    const auto width = static_cast<double>(box.width);
    const auto height = static_cast<double>(box.height);
    const double area = width * height;
    // A box of 100 by 50 with 50 edges gives sqrt(5000 / 50) = 10. A flat box has no area, so its
    // longer extent is shared among the edges; the result is kept at 1 or more because it is a
    // divisor.
    const double side =
        area > 0 ? std::ceil(std::sqrt(area / count)) : std::max(width, height) / count;
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(side));
}

GridFrame frame_of(const Box& box, std::int64_t side) {
    GridFrame frame;
    frame.left = box.left;
    frame.bottom = box.bottom;
    frame.side = side;
    // The extra one makes room for points on the far edge: width 100 and side 10 put x = left +
    // 100 in column 10, the eleventh.
    frame.columns = static_cast<std::uint32_t>(box.width / side + 1);
    frame.rows = static_cast<std::uint32_t>(box.height / side + 1);
    frame.narrow = box.width < NARROW_LIMIT && box.height < NARROW_LIMIT;
    return frame;
}

std::uint64_t visits_of_tour(const GridFrame& frame, std::span<const Point> vertices) {
    std::uint64_t visits = 0;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const std::size_t next = index + 1 == vertices.size() ? 0 : index + 1;
        visits += cells_passed(frame, vertices[index], vertices[next]);
    }
    return visits;
}

}  // namespace

GridFrame frame_for_tour(std::span<const Point> vertices, std::uint64_t most_visits) {
    const Box box = box_of(vertices);
    const std::uint64_t most_cells = CELLS_PER_EDGE * vertices.size() + FEWEST_CELLS_ALLOWED;
    // The side doubles until the cells are few enough and the walks short
    // enough; a side that gives at most most_cells cells also keeps the
    // counts of columns and rows within 32 bits.
    std::int64_t side = first_side(box, vertices.size());
    for (;;) {
        const std::int64_t columns = box.width / side + 1;
        const std::int64_t rows = box.height / side + 1;
        const bool single_cell = columns == 1 && rows == 1;
        // A single cell is accepted whatever its visits, since a larger side could not reduce
        // them; this also ends the loop.
        if (single_cell ||
            static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows) <= most_cells) {
            const GridFrame frame = frame_of(box, side);
            if (single_cell || visits_of_tour(frame, vertices) <= most_visits) {
                return frame;
            }
        }
        side *= 2;
    }
}

std::uint64_t cells_passed(const GridFrame& frame, const Point& a, const Point& b) {
    const std::uint32_t column_a = frame.column_of(a.x);
    const std::uint32_t column_b = frame.column_of(b.x);
    const std::uint32_t row_a = frame.row_of(a.y);
    const std::uint32_t row_b = frame.row_of(b.y);
    // Must agree with for_each_cell, which visits one cell more for each step of column or row:
    // from column 2, row 1 to column 5, row 3 it is 1 + 3 + 2 = 6.
    return std::uint64_t{1} + (column_a < column_b ? column_b - column_a : column_a - column_b) +
           (row_a < row_b ? row_b - row_a : row_a - row_b);
}
