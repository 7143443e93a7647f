/*
 * Measures a closed tour, its length and its crossings, and words the result as one line of text.
 * The crossing count may stop at its bound, and that flag travels with the number into the text.
 */
#include "tour_drawer/quality/tour_quality.h"

#include "tour_drawer/crossings/crossing_count.h"
#include "tour_drawer/text/counted_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace {

constexpr double THOUSANDTHS = 1000.0;

}  // namespace

double tour_length(std::span<const Point> vertices, std::uint32_t scale) {
    double length = 0;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Point& from = vertices[index];
        // The last vertex joins back to the first; a single vertex gives one edge to itself, of
        // length 0.
        const Point& to = vertices[index + 1 == vertices.size() ? 0 : index + 1];
        // Subtracted as integers, so the conversion to double rounds the difference alone and not
        // two large coordinates.
        const auto dx = static_cast<double>(to.x - from.x);
        const auto dy = static_cast<double>(to.y - from.y);
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length / (THOUSANDTHS * scale);
}

TourQuality measure_tour(std::span<const Point> vertices, std::uint32_t scale,
                         std::uint64_t most_pair_tests) {
    const CrossingCount crossings = count_crossings_within(vertices, most_pair_tests);
    return {vertices.size(), tour_length(vertices, scale), crossings.crossings, crossings.complete};
}

std::string quality_text(const TourQuality& quality) {
    std::array<char, 64> length{};
    // Unlike printf, to_chars ignores the locale, so the decimal sign is a point everywhere; a
    // length too long for the buffer falls back to std::to_string.
    const auto [end, error] = std::to_chars(length.data(), length.data() + length.size(),
                                            quality.length, std::chars_format::fixed, 1);
    const std::string length_text =
        error == std::errc{} ? std::string(length.data(), end) : std::to_string(quality.length);
    return counted(quality.nodes, "node", "nodes") + ", length " + length_text + ", " +
           (quality.crossings_complete ? "" : "at least ") +
           counted(quality.crossings, "crossing", "crossings");
}
