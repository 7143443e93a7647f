/*
 * Builds drawings of random circle lines from a seed, and rewrites a drawing's cx and cy texts
 * with their points moved. One generator is passed through all the helpers, so each draw depends
 * on those before it, and adding or reordering a draw changes the drawings of every seed. The
 * rewriting works line by line and changes nothing but the value texts, so that both drawings can
 * be read and compared.
 */
#include "support/short_line_drawing.h"

#include "support/reference_numbers.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

using Generator = std::mt19937_64;

// A uniform draw from 0 to bound - 1. The bound must be at least 1, as 0 would wrap around to the
// largest size.
std::size_t below(Generator& generator, std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(generator);
}

std::string digits(Generator& generator, std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        text.push_back(static_cast<char>('0' + below(generator, 10)));
    }
    return text;
}

// Empty texts, lone and repeated points, leading zeros, and values at or near half of the third
// decimal, such as 0.0005 and 1234.5675, where rounding to three decimals is delicate.
constexpr auto ODD_VALUES = std::to_array<std::string_view>(
    {"", ".", "12.", ".5", "007.5", "12.5.3", "0", "0.0", "0.05", "0.0005", "9.9995", "1.23456",
     "0.00049", "1234.5675", "00", "..5", "5..", "99999.9999"});

// A value text: mostly short, as stipples write them, else of any form.
std::string value_text(Generator& generator) {
    // Cases 3 to 5 share the default, so half of the texts are short.
    switch (below(generator, 6)) {
        case 0:
            return std::string(ODD_VALUES[below(generator, ODD_VALUES.size())]);
        case 1:  // many digits: beyond one exact division
            return digits(generator, 1 + below(generator, 24)) + "." +
                   digits(generator, below(generator, 8));
        case 2:  // many decimals
            return digits(generator, 1 + below(generator, 3)) + "." +
                   digits(generator, 4 + below(generator, 10));
        default: {  // short
            std::string text = std::to_string(below(generator, 10000));
            // One of these characters is the point itself: 1 gives a bare point as in "12.", 3
            // gives two decimals as in "12.34", and 0 leaves an integer.
            const std::size_t decimals = below(generator, 5);
            if (decimals > 0) {
                text += "." + digits(generator, decimals - 1);
            }
            return text;
        }
    }
}

std::string attribute(std::string_view name, const std::string& value) {
    return std::string(name) + "=\"" + value + "\"";
}

std::string circle_line(Generator& generator) {
    std::vector<std::string> attributes;
    // Draws 3 to 9 leave all three values in. A lacking cx or cy can still be supplied by the
    // extra attributes below.
    const std::size_t lacking = below(generator, 10);  // 0 to 2: one value is missing
    if (lacking != 0) {
        attributes.push_back(attribute("cx", value_text(generator)));
    }
    if (lacking != 1) {
        attributes.push_back(attribute("cy", value_text(generator)));
    }
    if (lacking != 2) {
        attributes.push_back(attribute("r", std::to_string(below(generator, 9)) + ".5"));
    }
    if (below(generator, 4) == 0) {
        attributes.push_back(attribute("fill", "#000"));
    }
    if (below(generator, 8) == 0) {  // a name that ends in cx or cy: its value counts
        attributes.push_back(
            attribute(below(generator, 2) == 0 ? "data-cx" : "ncy", value_text(generator)));
    }
    if (below(generator, 8) == 0) {  // a value given twice: the first counts
        attributes.push_back(
            attribute(below(generator, 2) == 0 ? "cx" : "cy", value_text(generator)));
    }
    // The shuffle also decides which of two values for the same pattern comes first and is
    // therefore taken.
    std::shuffle(attributes.begin(), attributes.end(), generator);
    std::string line(below(generator, 5), ' ');
    line += "<circle";
    for (const std::string& text : attributes) {
        line += " " + text;
    }
    return line + (below(generator, 2) == 0 ? "/>" : " />");
}

}  // namespace

std::string short_line_drawing(std::uint64_t seed) {
    Generator generator(seed);
    std::string drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
    const std::size_t lines = 50 + below(generator, 300);
    for (std::size_t line = 0; line < lines; ++line) {
        // This line holds a cx value but not the word "circle", so neither the reading nor the
        // rewriting may touch it.
        if (below(generator, 12) == 0) {
            drawing += "  <rect x=\"1\" cx=\"2.5\" width=\"3\"/>\n";
        } else {
            drawing += circle_line(generator) + "\n";
        }
    }
    return drawing + "</svg>\n";
}

namespace {

// Where the text of the first value after `pattern` that ends before the
// line does starts, and its length; npos when there is none.
std::pair<std::size_t, std::size_t> taken_value(std::string_view line, std::string_view pattern) {
    // A value that runs to the end of the line has no ending character and is passed over; the
    // search goes on one character further.
    for (std::size_t at = line.find(pattern); at != std::string_view::npos;
         at = line.find(pattern, at + 1)) {
        const std::size_t start = at + pattern.size();
        const std::size_t end = line.find_first_not_of("0123456789.", start);
        // An empty value counts as taken: cx="" gives length 0, and moving its point by 2 writes
        // "00" there.
        if (end != std::string_view::npos) {
            return {start, end - start};
        }
    }
    return {std::string_view::npos, 0};
}

std::string moved_line(std::string line, unsigned places) {
    if (line.find("circle") == std::string::npos) {
        return line;
    }
    auto cx = taken_value(line, "cx=\"");
    auto cy = taken_value(line, "cy=\"");
    // The later value first, so that the earlier one's place stays.
    if (cx.first != std::string::npos && cy.first != std::string::npos && cx.first < cy.first) {
        std::swap(cx, cy);
    }
    // With 3 places, "12.5" becomes "12500" and grows by one character, which shifts everything
    // behind it but nothing before it.
    for (const auto& [start, length] : {cx, cy}) {
        if (start != std::string::npos) {
            line.replace(
                start, length,
                reference_moved_point(std::string_view(line).substr(start, length), places));
        }
    }
    return line;
}

}  // namespace

std::string drawing_with_moved_points(std::string_view drawing, unsigned places) {
    std::string moved;
    std::size_t start = 0;
    while (start < drawing.size()) {
        std::size_t end = drawing.find('\n', start);
        end = end == std::string_view::npos ? drawing.size() : end;
        moved += moved_line(std::string(drawing.substr(start, end - start)), places);
        // The line feed is put back only where there was one, so a last line without it stays that
        // way.
        if (end < drawing.size()) {
            moved += '\n';
        }
        start = end + 1;
    }
    return moved;
}
