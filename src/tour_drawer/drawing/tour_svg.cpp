/*
 * Builds the SVG text of a closed tour in one string. The vertices are first scaled and flipped
 * into drawn points, because the view box has to be known before the root element is written; the
 * same points then fill the polygon, which SVG closes by itself. Coordinates stay whole
 * thousandths up to the text, and only the pixel sizes and the stroke width are floating point.
 */
#include "tour_drawer/drawing/tour_svg.h"

#include "tour_drawer/drawing/drawn_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr std::int64_t MARGIN = 10'000;  // 10 units, in thousandths
// An allowance for the text around the points; it only sizes the reservation, so a longer text
// would still be written whole.
constexpr std::size_t FRAME_TEXT = 512;

struct DrawnPoint {
    std::int64_t x;
    std::int64_t y;
};

struct ViewBox {
    std::int64_t left;
    std::int64_t top;
    std::int64_t width;
    std::int64_t height;
};

// The box of the points (at least one) with the margin around it.
ViewBox view_box_of(const std::vector<DrawnPoint>& points) {
    std::int64_t left = INT64_MAX;
    std::int64_t right = INT64_MIN;
    std::int64_t top = INT64_MAX;
    std::int64_t bottom = INT64_MIN;
    for (const DrawnPoint& point : points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    // The margin also keeps width and height at 20 units or more, even for a single point, so
    // append_size can divide by the width.
    return {left - MARGIN, top - MARGIN, right - left + 2 * MARGIN, bottom - top + 2 * MARGIN};
}

// The longest text of a vertex in the box: two numbers, each a sign, the
// integer digits, a point and three decimals, a comma and a blank.
std::size_t longest_vertex_text(const ViewBox& box) {
    // The box reaches beyond every point, so its farthest side bounds the digits of them all. For
    // a largest value of 120500 the units are 120, three digits, and a vertex takes at most 2 * (3
    // + 5) + 2 = 18 characters.
    const std::int64_t largest = std::max(
        {-box.left, -box.top, box.left + box.width, box.top + box.height, std::int64_t{0}});
    std::size_t integer_digits = 1;
    for (std::int64_t units = largest / 1000; units >= 10; units /= 10) {
        ++integer_digits;
    }
    return 2 * (integer_digits + 5) + 2;
}

// The shortest text that reads back as `value`.
std::string shortest_text(double value) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? std::string(text.data(), end) : std::string("1");
}

// `value` with at most three decimals, without trailing zeros.
std::string pixels_text(double value) {
    std::array<char, 64> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3);
    // Fixed notation of a very large value can outgrow the buffer; the shortest form, which may
    // use an exponent, fits.
    if (error != std::errc{}) {
        return shortest_text(value);
    }
    std::string pixels(text.data(), end);
    // The text has a point and three decimals here, so the zeros of the integer part are out of
    // reach: "100.000" becomes "100." and then "100", and "62.500" becomes "62.5".
    pixels.erase(pixels.find_last_not_of('0') + 1);
    if (pixels.back() == '.') {
        pixels.pop_back();
    }
    return pixels;
}

void append_size(std::string& text, const ViewBox& box, const DrawingStyle& style) {
    text += " width=\"";
    if (style.width_pixels) {
        // The height follows the view box's aspect: 800 pixels for a box of 200 by 50 units gives
        // 200.
        const double height =
            *style.width_pixels * static_cast<double>(box.height) / static_cast<double>(box.width);
        text += shortest_text(*style.width_pixels) + "\" height=\"" + pixels_text(height);
    } else {
        append_thousandths(text, box.width);
        text += "\" height=\"";
        append_thousandths(text, box.height);
    }
    text += '"';
}

}  // namespace

std::string tour_svg(std::span<const Point> vertices, std::uint32_t scale,
                     const DrawingStyle& style) {
    std::vector<DrawnPoint> points;
    points.reserve(vertices.size());
    for (const Point& vertex : vertices) {
        points.push_back({drawn_thousandths(vertex.x, scale), drawn_thousandths(-vertex.y, scale)});
    }
    const ViewBox box = view_box_of(points);
    std::string text;
    text.reserve(FRAME_TEXT + longest_vertex_text(box) * points.size());
    text += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    append_size(text, box, style);
    text += " viewBox=\"";
    for (const std::int64_t value : {box.left, box.top, box.width, box.height}) {
        append_thousandths(text, value);
        text += ' ';
    }
    // The blank after the last number becomes the closing quote.
    text.back() = '"';
    text += ">\n<polygon fill=\"none\" stroke=\"black\" stroke-width=\"" +
            shortest_text(style.stroke_width) + "\" points=\"";
    for (const DrawnPoint& point : points) {
        append_thousandths(text, point.x);
        text += ',';
        append_thousandths(text, point.y);
        text += ' ';
    }
    // Replaces the last vertex's blank in the same way, which relies on there being at least one
    // point.
    text.back() = '"';
    text += " />\n</svg>\n";
    return text;
}
