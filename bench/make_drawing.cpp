// Writes a stipple drawing of N circles, the kind of file dravik is made for:
// a short SVG header, one <circle cx="…" cy="…" r="…" /> element a line with
// coordinates of two decimals in 0-1000 and radii of 0.5-3, and the closing
// tag. The dots come from a fixed seed, so a count always gives the same file.
//
//     make_drawing COUNT OUTPUT.svg

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t DRAWING_SEED = 0x5eedd075;
constexpr std::uint64_t COORDINATE_HUNDREDTHS = 100000;  // 0.00 to 1000.00
constexpr std::uint64_t RADIUS_LOWEST = 50;              // 0.50
constexpr std::uint64_t RADIUS_HIGHEST = 300;            // 3.00
constexpr std::size_t OUTPUT_CHUNK = 1 << 20;

constexpr std::string_view HEADER =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" "
    "viewBox=\"0 0 1000 1000\">\n"
    "<rect width=\"1000\" height=\"1000\" fill=\"white\" />\n"
    "<g fill=\"black\">\n";
constexpr std::string_view FOOTER =
    "</g>\n"
    "</svg>\n";

// The splitmix64 generator: a fixed sequence for a fixed seed, on every
// compiler and library.
std::uint64_t next_random(std::uint64_t& state) {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

// A whole number from lowest to highest, both included.
std::uint64_t random_between(std::uint64_t& state, std::uint64_t lowest, std::uint64_t highest) {
    return lowest + (next_random(state) >> 11) % (highest - lowest + 1);
}

// Appends a number of hundredths as decimal text with two decimals.
void append_hundredths(std::string& text, std::uint64_t hundredths) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, hundredths / 100).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
    text += '.';
    text += static_cast<char>('0' + hundredths / 10 % 10);
    text += static_cast<char>('0' + hundredths % 10);
}

// Appends one circle element and its line feed.
void append_circle(std::string& text, std::uint64_t& state) {
    text += "<circle cx=\"";
    append_hundredths(text, random_between(state, 0, COORDINATE_HUNDREDTHS));
    text += "\" cy=\"";
    append_hundredths(text, random_between(state, 0, COORDINATE_HUNDREDTHS));
    text += "\" r=\"";
    append_hundredths(text, random_between(state, RADIUS_LOWEST, RADIUS_HIGHEST));
    text += "\" />\n";
}

// Writes the text to the file and empties it; false when the write fails.
bool write_out(std::FILE* file, std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    text.clear();
    return written;
}

// Writes the whole drawing of `count` circles; false when a write fails.
bool write_drawing(std::FILE* file, std::uint64_t count) {
    std::uint64_t state = DRAWING_SEED;
    std::string text(HEADER);
    text.reserve(OUTPUT_CHUNK + 256);
    for (std::uint64_t circle = 0; circle < count; ++circle) {
        append_circle(text, state);
        if (text.size() >= OUTPUT_CHUNK && !write_out(file, text)) {
            return false;
        }
    }
    text += FOOTER;
    return write_out(file, text);
}

// Reads a count of circles; false unless the whole argument is a number.
bool parse_count(std::string_view argument, std::uint64_t& count) {
    const char* end = argument.data() + argument.size();
    const auto result = std::from_chars(argument.data(), end, count);
    return result.ec == std::errc() && result.ptr == end && !argument.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t count = 0;
    if (argc != 3 || !parse_count(argv[1], count)) {
        std::fputs("usage: make_drawing COUNT OUTPUT.svg\n", stderr);
        return 2;
    }
    std::FILE* file = std::fopen(argv[2], "wb");
    if (file == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    const bool written = write_drawing(file, count);
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
