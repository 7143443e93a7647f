// Writes a stipple drawing of N circles, the kind of file dravik is made for:
// a short SVG header, one <circle cx="…" cy="…" r="…" /> element a line and
// the closing tags. The coordinates lie on a canvas of WIDTH × HEIGHT, the
// radii from 0.5 to 3; every value is written with the same number of
// decimals, or with its trailing zeros (and a point left bare) dropped, as
// many stippling tools write them. The dots come from a fixed seed, so the
// same options always give the same file.
//
//     make_drawing [--canvas WIDTHxHEIGHT] [--decimals D] [--drop-zeros]
//                  [--indent BLANKS] COUNT OUTPUT.svg
//
// Without options: the 1000 × 1000 canvas, two decimals, no indentation.

#include "random_sequence.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t DRAWING_SEED = 0x5eedd075;
constexpr std::size_t OUTPUT_CHUNK = 1 << 20;
constexpr std::uint64_t MOST_DECIMALS = 6;
constexpr std::uint64_t MOST_INDENT = 64;
constexpr std::uint64_t LARGEST_SIDE = 1'000'000;

// What the drawing looks like.
struct DrawingShape {
    std::uint64_t width = 1000;
    std::uint64_t height = 1000;
    std::uint64_t decimals = 2;
    bool drop_zeros = false;
    std::uint64_t indent = 0;
};

// A whole number from lowest to highest, both included.
std::uint64_t random_between(std::uint64_t& state, std::uint64_t lowest, std::uint64_t highest) {
    return lowest + (next_random(state) >> 11) % (highest - lowest + 1);
}

// Ten to the power of `exponent`.
std::uint64_t power_of_ten(std::uint64_t exponent) {
    std::uint64_t power = 1;
    for (std::uint64_t step = 0; step < exponent; ++step) {
        power *= 10;
    }
    return power;
}

// Appends a whole number in decimal.
void append_whole(std::string& text, std::uint64_t number) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
}

// Appends a value given in units of 10^-decimals as decimal text: all its
// decimals, or without its trailing zeros when the shape drops them.
void append_value(std::string& text, const DrawingShape& shape, std::uint64_t units) {
    const std::uint64_t scale = power_of_ten(shape.decimals);
    append_whole(text, units / scale);
    std::uint64_t fraction = units % scale;
    std::uint64_t decimals = shape.decimals;
    if (shape.drop_zeros) {
        for (; decimals > 0 && fraction % 10 == 0; --decimals) {
            fraction /= 10;
        }
    }
    if (decimals == 0) {
        return;
    }
    text += '.';
    std::uint64_t place = power_of_ten(decimals - 1);
    for (; place > 0; place /= 10) {
        text += static_cast<char>('0' + fraction / place % 10);
    }
}

// Appends one circle element and its line feed.
void append_circle(std::string& text, const DrawingShape& shape, std::uint64_t& state) {
    const std::uint64_t scale = power_of_ten(shape.decimals);
    text.append(shape.indent, ' ');
    text += "<circle cx=\"";
    append_value(text, shape, random_between(state, 0, shape.width * scale));
    text += "\" cy=\"";
    append_value(text, shape, random_between(state, 0, shape.height * scale));
    text += "\" r=\"";
    append_value(text, shape, random_between(state, scale / 2, 3 * scale));
    text += "\" />\n";
}

// The SVG header for the canvas.
std::string drawing_header(const DrawingShape& shape) {
    const std::string width = std::to_string(shape.width);
    const std::string height = std::to_string(shape.height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
           "\">\n"
           "<rect width=\"" +
           width + "\" height=\"" + height +
           "\" fill=\"white\" />\n"
           "<g fill=\"black\">\n";
}

constexpr std::string_view FOOTER =
    "</g>\n"
    "</svg>\n";

// Writes the text to the file and empties it; false when the write fails.
bool write_out(std::FILE* file, std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    text.clear();
    return written;
}

// Writes the whole drawing of `count` circles; false when a write fails.
bool write_drawing(std::FILE* file, const DrawingShape& shape, std::uint64_t count) {
    std::uint64_t state = DRAWING_SEED;
    std::string text = drawing_header(shape);
    text.reserve(OUTPUT_CHUNK + 256);
    for (std::uint64_t circle = 0; circle < count; ++circle) {
        append_circle(text, shape, state);
        if (text.size() >= OUTPUT_CHUNK && !write_out(file, text)) {
            return false;
        }
    }
    text += FOOTER;
    return write_out(file, text);
}

// Reads a whole number from the start of the text; false unless it ends at
// `end_byte` (or at the end of the text when that is 0). Sets `rest` to
// what follows the end byte.
bool parse_number(std::string_view text, std::uint64_t& number, char end_byte,
                  std::string_view& rest) {
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr == text.data()) {
        return false;
    }
    const auto used = static_cast<std::size_t>(result.ptr - text.data());
    if (end_byte == '\0') {
        rest = {};
        return used == text.size();
    }
    if (used == text.size() || text[used] != end_byte) {
        return false;
    }
    rest = text.substr(used + 1);
    return true;
}

// Reads a whole number that is the whole text and at most `largest`.
bool parse_whole(std::string_view text, std::uint64_t& number, std::uint64_t largest) {
    std::string_view rest;
    return parse_number(text, number, '\0', rest) && number <= largest;
}

// Reads "WIDTHxHEIGHT", both sides from 1 to LARGEST_SIDE.
bool parse_canvas(std::string_view text, DrawingShape& shape) {
    std::string_view rest;
    return parse_number(text, shape.width, 'x', rest) &&
           parse_whole(rest, shape.height, LARGEST_SIDE) && shape.width > 0 &&
           shape.width <= LARGEST_SIDE && shape.height > 0;
}

// Reads the options and the two arguments; false on anything else.
bool parse_arguments(int argc, char** argv, DrawingShape& shape, std::uint64_t& count,
                     const char*& output) {
    int index = 1;
    for (; index < argc && argv[index][0] == '-' && argv[index][1] == '-'; ++index) {
        const std::string_view option = argv[index];
        const bool has_value = index + 1 < argc;
        if (option == "--drop-zeros") {
            shape.drop_zeros = true;
        } else if (option == "--canvas" && has_value) {
            if (!parse_canvas(argv[++index], shape)) {
                return false;
            }
        } else if (option == "--decimals" && has_value) {
            if (!parse_whole(argv[++index], shape.decimals, MOST_DECIMALS)) {
                return false;
            }
        } else if (option == "--indent" && has_value) {
            if (!parse_whole(argv[++index], shape.indent, MOST_INDENT)) {
                return false;
            }
        } else {
            return false;
        }
    }
    if (argc - index != 2) {
        return false;
    }
    output = argv[index + 1];
    return parse_whole(argv[index], count, UINT64_MAX);
}

}  // namespace

int main(int argc, char** argv) {
    DrawingShape shape;
    std::uint64_t count = 0;
    const char* output = nullptr;
    if (!parse_arguments(argc, argv, shape, count, output)) {
        std::fputs(
            "usage: make_drawing [--canvas WIDTHxHEIGHT] [--decimals D] [--drop-zeros]\n"
            "                    [--indent BLANKS] COUNT OUTPUT.svg\n",
            stderr);
        return 2;
    }
    std::FILE* file = std::fopen(output, "wb");
    if (file == nullptr) {
        std::perror(output);
        return 1;
    }
    const bool written = write_drawing(file, shape, count);
    if (std::fclose(file) != 0 || !written) {
        std::perror(output);
        return 1;
    }
    return 0;
}
