#include "tour_drawer/drawing/tour_svg.h"

#include "front_end/messages/even_spacing.h"
#include "tour_drawer/drawing/drawn_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The margin: a fiftieth of the line's larger side, or 10 units (in
// thousandths) around a line of no extent.
constexpr std::int64_t MARGIN_PARTS = 50;
constexpr std::int64_t MARGIN_OF_A_POINT = 10'000;
// The line's width by default: a tenth of the dots' spacing, written with
// three significant digits.
constexpr double SPACINGS_PER_STROKE = 10;
constexpr int STROKE_DIGITS = 3;
constexpr double THOUSANDTHS = 1000.0;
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

// The box of the points (at least one).
ViewBox box_of(const std::vector<DrawnPoint>& points) {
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
    return {left, top, right - left, bottom - top};
}

// The line's box with the margin around it.
ViewBox view_box_of(const ViewBox& line) {
    const std::int64_t larger = std::max(line.width, line.height);
    const std::int64_t margin =
        larger == 0 ? MARGIN_OF_A_POINT : (larger + MARGIN_PARTS / 2) / MARGIN_PARTS;
    return {line.left - margin, line.top - margin, line.width + 2 * margin,
            line.height + 2 * margin};
}

// The line's width in the drawing's units when the style gives none.
double default_stroke(const ViewBox& line, std::size_t points) {
    const double spacing = even_spacing(static_cast<double>(line.width) / THOUSANDTHS,
                                        static_cast<double>(line.height) / THOUSANDTHS, points);
    // Dots all at one place: the width of a line of 10 units' margin.
    const double width =
        spacing > 0 ? spacing / SPACINGS_PER_STROKE
                    : static_cast<double>(MARGIN_OF_A_POINT) / THOUSANDTHS / SPACINGS_PER_STROKE;
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), width,
                                            std::chars_format::general, STROKE_DIGITS);
    double rounded = width;
    if (error == std::errc{}) {
        std::from_chars(text.data(), end, rounded);
    }
    return rounded;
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

// The root's width and height in pixels: the width given and the height
// of the view box's aspect, or the larger side DEFAULT_PICTURE_SIDE.
void append_size(std::string& text, const ViewBox& box, const DrawingStyle& style) {
    const auto width = static_cast<double>(box.width);
    const auto height = static_cast<double>(box.height);
    std::string width_text;
    std::string height_text;
    if (style.width_pixels) {
        width_text = shortest_text(*style.width_pixels);
        height_text = pixels_text(*style.width_pixels * height / width);
    } else if (width >= height) {
        width_text = pixels_text(DEFAULT_PICTURE_SIDE);
        height_text = pixels_text(DEFAULT_PICTURE_SIDE * height / width);
    } else {
        width_text = pixels_text(DEFAULT_PICTURE_SIDE * width / height);
        height_text = pixels_text(DEFAULT_PICTURE_SIDE);
    }
    text += " width=\"" + width_text + "\" height=\"" + height_text + '"';
}

}  // namespace

std::string tour_svg(std::span<const Point> vertices, std::uint32_t scale,
                     const DrawingStyle& style) {
    std::vector<DrawnPoint> points;
    points.reserve(vertices.size());
    for (const Point& vertex : vertices) {
        points.push_back({drawn_thousandths(vertex.x, scale), drawn_thousandths(-vertex.y, scale)});
    }
    const ViewBox line = box_of(points);
    const ViewBox box = view_box_of(line);
    const double stroke_width =
        style.stroke_width ? *style.stroke_width : default_stroke(line, points.size());
    std::string text;
    text.reserve(FRAME_TEXT + longest_vertex_text(box) * points.size());
    text += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    append_size(text, box, style);
    text += " viewBox=\"";
    for (const std::int64_t value : {box.left, box.top, box.width, box.height}) {
        append_thousandths(text, value);
        text += ' ';
    }
    text.back() = '"';
    text += ">\n<polygon fill=\"none\" stroke=\"black\" stroke-width=\"" +
            shortest_text(stroke_width) + "\" points=\"";
    for (const DrawnPoint& point : points) {
        append_thousandths(text, point.x);
        text += ',';
        append_thousandths(text, point.y);
        text += ' ';
    }
    text.back() = '"';
    text += " />\n</svg>\n";
    return text;
}
