#pragma once

#include "tour_drawer/problem/point.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

// A uniform grid of square cells over the box of a tour's vertices, and the
// cells that a segment passes. A point (x, y) lies in the cell of column
// (x - left) / side and row (y - bottom) / side, rounded down. The walk of
// a segment visits every cell that holds a point of it, each once (and one
// more for each corner of cells that it passes exactly through), computed
// exactly on whole coordinates: two segments that meet always share a cell.

struct GridFrame {
    std::int64_t left = 0;    // the smallest x of the vertices
    std::int64_t bottom = 0;  // the smallest y
    std::int64_t side = 1;    // a cell's side, at least 1
    std::uint32_t columns = 1;
    std::uint32_t rows = 1;
    // True when the box is narrower than 2^31 both ways: the walk's products
    // then fit in 64 bits.
    bool narrow = true;

    [[nodiscard]] std::uint32_t column_of(std::int64_t x) const {
        return static_cast<std::uint32_t>((x - left) / side);
    }
    [[nodiscard]] std::uint32_t row_of(std::int64_t y) const {
        return static_cast<std::uint32_t>((y - bottom) / side);
    }
    [[nodiscard]] std::size_t cell_count() const {
        return std::size_t{columns} * rows;
    }
};

// The frame for the closed tour through `vertices` (at least one): about
// one cell for every edge, and cells made larger (fewer) until the walks
// of all the tour's edges visit at most `most_visits` cells in all, or the
// grid is a single cell.
GridFrame frame_for_tour(std::span<const Point> vertices, std::uint64_t most_visits);

// How many cells the walk from a to b visits.
std::uint64_t cells_passed(const GridFrame& frame, const Point& a, const Point& b);

// Calls visit(cell) for every cell that the walk of the segment from a to
// b visits, cell = row * columns + column. `Product` is a signed integer
// type that holds the products of two coordinate differences: std::int64_t
// for a narrow frame, WideProduct for any other.
template <typename Product, typename Visit>
void for_each_cell(const GridFrame& frame, Point a, Point b, Visit&& visit) {
    if (b.x < a.x) {
        std::swap(a, b);
    }
    // The rows from `from` to `to` (either way round) of one column.
    const auto visit_rows = [&frame, &visit](std::uint32_t column, std::uint32_t from,
                                             std::uint32_t to) {
        const std::uint32_t last = from < to ? to : from;
        for (std::uint32_t row = from < to ? from : to; row <= last; ++row) {
            visit(row * frame.columns + column);
        }
    };
    const std::uint32_t first_column = frame.column_of(a.x);
    const std::uint32_t last_column = frame.column_of(b.x);
    std::uint32_t row = frame.row_of(a.y);
    if (first_column != last_column) {
        // Column by column: the segment's y where it enters the next column
        // is a.y + (boundary - a.x) * dy / dx; its row, rounded down, is
        // exact in whole numbers (never negative: that y is in the box).
        const Product dx = b.x - a.x;
        const Product dy = b.y - a.y;
        const Product above_bottom = static_cast<Product>(a.y - frame.bottom) * dx;
        const Product row_height = static_cast<Product>(frame.side) * dx;
        for (std::uint32_t column = first_column; column < last_column; ++column) {
            const std::int64_t boundary =
                frame.left + static_cast<std::int64_t>(column + 1) * frame.side;
            const Product numerator = above_bottom + static_cast<Product>(boundary - a.x) * dy;
            const auto next_row = static_cast<std::uint32_t>(numerator / row_height);
            visit_rows(column, row, next_row);
            row = next_row;
        }
    }
    visit_rows(last_column, row, frame.row_of(b.y));
}
