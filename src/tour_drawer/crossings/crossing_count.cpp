#include "tour_drawer/crossings/crossing_count.h"

#include "tour_drawer/crossings/grid_cells.h"
#include "tour_drawer/crossings/segment_meeting.h"
#include "tour_drawer/crossings/wide_product.h"

#include <algorithm>
#include <vector>

namespace {

// Below this many edges, testing every pair costs less than making the grid.
constexpr std::size_t FEWEST_EDGES_FOR_THE_GRID = 32;

// The grid's walks may visit this many cells for every edge in all (each
// visit a place in the grid's lists) before the cells are made larger. The
// walks of a good tour visit about two cells an edge; a tour of long edges
// gets fewer, larger cells, each shared by more edges, instead of lists
// without bound.
constexpr std::uint64_t MOST_VISITS_PER_EDGE = 8;
constexpr std::uint64_t MOST_VISITS_OF_A_SMALL_TOUR = 4096;
// The lists are indexed in 32 bits (a single cell lists each edge once).
constexpr std::uint64_t MOST_VISITS_INDEXED = UINT32_MAX;

std::size_t next_vertex(std::size_t index, std::size_t count) {
    return index + 1 == count ? 0 : index + 1;
}

// The edges of every cell: `starts` holds, for each cell c, where its edges
// begin in `edges` (starts[c + 1] where they end), in ascending order.
struct CellEdges {
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> edges;
};

// Every cell's edges: each edge is put into every cell that its walk
// visits, in two walks (one to count, one to fill the lists).
template <typename Product>
CellEdges edges_by_cell(const GridFrame& frame, std::span<const Point> vertices) {
    const std::size_t count = vertices.size();
    CellEdges cells;
    cells.starts.assign(frame.cell_count() + 1, 0);
    for (std::size_t edge = 0; edge < count; ++edge) {
        for_each_cell<Product>(frame, vertices[edge], vertices[next_vertex(edge, count)],
                               [&cells](std::uint32_t cell) { ++cells.starts[cell + 1]; });
    }
    for (std::size_t cell = 1; cell < cells.starts.size(); ++cell) {
        cells.starts[cell] += cells.starts[cell - 1];
    }
    cells.edges.resize(cells.starts.back());
    // Each cell's start moves on as its edges are put in (so that starts[c]
    // ends where c's edges end), and moves back after.
    for (std::size_t edge = 0; edge < count; ++edge) {
        for_each_cell<Product>(frame, vertices[edge], vertices[next_vertex(edge, count)],
                               [&cells, edge](std::uint32_t cell) {
                                   cells.edges[cells.starts[cell]++] =
                                       static_cast<std::uint32_t>(edge);
                               });
    }
    for (std::size_t cell = cells.starts.size() - 1; cell > 0; --cell) {
        cells.starts[cell] = cells.starts[cell - 1];
    }
    cells.starts[0] = 0;
    return cells;
}

// A count under way: tests pairs of edges until the bound is reached.
class BoundedCount {
  public:
    BoundedCount(std::span<const Point> vertices, std::uint64_t most_pair_tests)
        : vertices_(vertices), most_pair_tests_(most_pair_tests) {}

    // Tests edges `first` < `second`, once the pair is known to need a
    // test; false (and nothing tested) when the bound is reached.
    bool test(std::size_t first, std::size_t second) {
        if (result_.pairs_tested == most_pair_tests_) {
            result_.complete = false;
            return false;
        }
        ++result_.pairs_tested;
        const std::size_t count = vertices_.size();
        if (!are_tour_neighbours(first, second, count) &&
            segments_meet(vertices_[first], vertices_[next_vertex(first, count)], vertices_[second],
                          vertices_[next_vertex(second, count)])) {
            ++result_.crossings;
        }
        return true;
    }

    [[nodiscard]] bool stopped() const {
        return !result_.complete;
    }
    [[nodiscard]] const CrossingCount& result() const {
        return result_;
    }

  private:
    std::span<const Point> vertices_;
    std::uint64_t most_pair_tests_;
    CrossingCount result_;
};

// The crossings: for each edge, the later edges in the cells it passes,
// each tested the first time it is met.
template <typename Product>
CrossingCount count_in_grid(const GridFrame& frame, std::span<const Point> vertices,
                            std::uint64_t most_pair_tests) {
    const std::size_t count = vertices.size();
    const CellEdges cells = edges_by_cell<Product>(frame, vertices);
    // tested[j] == i + 1 once the pair of edges i < j has been tested.
    std::vector<std::uint32_t> tested(count, 0);
    BoundedCount counting(vertices, most_pair_tests);
    for (std::size_t first = 0; first < count && !counting.stopped(); ++first) {
        const auto mark = static_cast<std::uint32_t>(first + 1);
        for_each_cell<Product>(frame, vertices[first], vertices[next_vertex(first, count)],
                               [&](std::uint32_t cell) {
                                   // The cell's edges after `first`, from the last one down.
                                   for (std::uint32_t at = cells.starts[cell + 1];
                                        at > cells.starts[cell] && !counting.stopped();) {
                                       const std::uint32_t second = cells.edges[--at];
                                       if (second <= first) {
                                           break;
                                       }
                                       if (tested[second] != mark && counting.test(first, second)) {
                                           tested[second] = mark;
                                       }
                                   }
                               });
    }
    return counting.result();
}

CrossingCount count_pairwise(std::span<const Point> vertices, std::uint64_t most_pair_tests) {
    const std::size_t count = vertices.size();
    BoundedCount counting(vertices, most_pair_tests);
    for (std::size_t first = 0; first < count; ++first) {
        for (std::size_t second = first + 1; second < count; ++second) {
            if (!counting.test(first, second)) {
                return counting.result();
            }
        }
    }
    return counting.result();
}

CrossingCount count_grid(std::span<const Point> vertices, std::uint64_t most_pair_tests) {
    if (vertices.empty()) {
        return {};
    }
    const std::uint64_t most_visits = std::min(
        MOST_VISITS_PER_EDGE * vertices.size() + MOST_VISITS_OF_A_SMALL_TOUR, MOST_VISITS_INDEXED);
    const GridFrame frame = frame_for_tour(vertices, most_visits);
    return frame.narrow ? count_in_grid<std::int64_t>(frame, vertices, most_pair_tests)
                        : count_in_grid<WideProduct>(frame, vertices, most_pair_tests);
}

}  // namespace

std::uint64_t count_crossings(std::span<const Point> vertices) {
    return count_crossings_within(vertices, NO_TEST_BOUND).crossings;
}

CrossingCount count_crossings_within(std::span<const Point> vertices,
                                     std::uint64_t most_pair_tests) {
    if (vertices.size() < FEWEST_EDGES_FOR_THE_GRID) {
        return count_pairwise(vertices, most_pair_tests);
    }
    return count_grid(vertices, most_pair_tests);
}

std::uint64_t count_crossings_pairwise(std::span<const Point> vertices) {
    return count_pairwise(vertices, NO_TEST_BOUND).crossings;
}

std::uint64_t count_crossings_in_grid(std::span<const Point> vertices) {
    return count_grid(vertices, NO_TEST_BOUND).crossings;
}
