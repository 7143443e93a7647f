/*
 * Builds a drawing from a seed: up to 29 lines of circles, group tags, near misses and raw bytes,
 * damaged afterwards in ways a reader has to cope with. One generator is passed by reference
 * through all the helpers, so each draw shifts those after it, and adding or removing one changes
 * what a given seed produces. Text grows from values to attributes, elements and lines;
 * random_drawing then disturbs the whole, may drop the last line feed and may encode the result as
 * UTF-16.
 */
#include "support/random_drawing.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>
#include <vector>

namespace {

using Generator = std::mt19937_64;

// Gives a number from 0 to bound - 1. The bound must be at least 1, because 0 - 1 wraps round to
// the largest size_t. The standard leaves the distribution's algorithm open, so a seed may give
// another drawing with another standard library.
std::size_t below(Generator& generator, std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(generator);
}

bool chance(Generator& generator, double probability) {
    return std::bernoulli_distribution(probability)(generator);
}

// Entries have equal chances, so a text listed several times in an array is drawn that much more
// often.
template <std::size_t N>
std::string_view pick(Generator& generator, const std::array<std::string_view, N>& choices) {
    return choices[below(generator, N)];
}

// Leading zeros are possible, and a count of 0 gives an empty text.
std::string digits(Generator& generator, std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        text.push_back(static_cast<char>('0' + below(generator, 10)));
    }
    return text;
}

// Value texts that the number rules treat in their own ways.
constexpr auto SPECIAL_VALUES = std::to_array<std::string_view>({"-12.5",
                                                                 "+5",
                                                                 " 5",
                                                                 "1e3",
                                                                 "2.5E-1",
                                                                 "12.5px",
                                                                 "50%",
                                                                 "5,5",
                                                                 "1.2.3",
                                                                 ".5",
                                                                 "5.",
                                                                 "007",
                                                                 "",
                                                                 ".",
                                                                 "..5",
                                                                 "0.0625",
                                                                 "0.1875",
                                                                 "2.5",
                                                                 "0.0004",
                                                                 "0.0005",
                                                                 "0.0006",
                                                                 "1234.5675",
                                                                 "9.9995",
                                                                 "0.0015",
                                                                 "1\x80",
                                                                 "4\xff"
                                                                 "2",
                                                                 "12345678.9",
                                                                 "999999.9995",
                                                                 "1073741824.0005",
                                                                 "18446744073709551616",
                                                                 "0.",
                                                                 "00000.00000",
                                                                 "3 4",
                                                                 "7\t",
                                                                 "1.5e+2",
                                                                 "NaN"});

// A quarter of the values come from the special list, a quarter are long runs of digits, and the
// remaining half are short numbers.
std::string value_text(Generator& generator) {
    switch (below(generator, 4)) {
        case 0:
            // In the list, the entry with the byte 0xff is written as two adjacent literals,
            // because in a single one the hex escape would take in the 2 that follows.
            return std::string(pick(generator, SPECIAL_VALUES));
        case 1: {
            // Long runs of digits, with or without a point.
            std::string text = digits(generator, 1 + below(generator, 195));
            if (chance(generator, 0.5)) {
                // The point may land before the first digit or after the last one, so 123 can
                // become .123 or 123. as well as 1.23.
                text.insert(below(generator, text.size() + 1), ".");
            }
            return text;
        }
        default:
            // One to five digits, then in 70% of cases a point with zero to four more. With zero,
            // a value such as 42. ends in its point.
            return digits(generator, 1 + below(generator, 5)) +
                   (chance(generator, 0.7) ? "." + digits(generator, below(generator, 5)) : "");
    }
}

constexpr auto OPENINGS =
    std::to_array<std::string_view>({"=\"", "=\"", "=\"", "='", " =\"", "= \""});
constexpr auto CLOSINGS = std::to_array<std::string_view>({"\"", "\"", "\"", "'", ""});

// Opening and closing are drawn apart, so quotes may not match. The plain opening turns up in
// 92.5% of cases (85% directly, and half of the other 15%). An empty closing, about 2% of cases,
// lets the value run on into whatever follows.
std::string attribute(Generator& generator, std::string_view name) {
    const std::string_view opening = chance(generator, 0.85) ? "=\"" : pick(generator, OPENINGS);
    const std::string_view closing = chance(generator, 0.9) ? "\"" : pick(generator, CLOSINGS);
    return " " + std::string(name) + std::string(opening) + value_text(generator) +
           std::string(closing);
}

// Names that a careless search for cx, cy or r would take for the real ones: dcx ends in cx, color
// and cursor end in r, and CX differs just in case.
constexpr auto OTHER_NAMES =
    std::to_array<std::string_view>({"filter", "color", "cursor", "fill", "rx", "ry", "dcx", "CX",
                                     "cX", "R", "stroke-width", "id", "transform"});

std::string circle_element(Generator& generator) {
    std::vector<std::string> names = {"cx", "cy", "r"};
    if (chance(generator, 0.1)) {
        // One circle in ten lacks one of its three attributes, so that incomplete circles reach
        // the reader too.
        names.erase(names.begin() + static_cast<std::ptrdiff_t>(below(generator, 3)));
    }
    const std::size_t extras = below(generator, 3);
    for (std::size_t k = 0; k < extras; ++k) {
        names.emplace_back(pick(generator, OTHER_NAMES));
    }
    // Shuffling mixes the extra names among cx, cy and r, so a reader cannot rely on their order
    // or on their standing side by side.
    std::shuffle(names.begin(), names.end(), generator);
    constexpr auto STARTS = std::to_array<std::string_view>({"<circle", "<circle\t", "<Circle"});
    std::string element(chance(generator, 0.95) ? "<circle" : pick(generator, STARTS));
    for (const std::string& name : names) {
        element += attribute(generator, name);
    }
    // Displays that hide the circle, and some that only look so.
    constexpr auto DISPLAYS = std::to_array<std::string_view>(
        {" style=\"display:none\"", " display=\"none\"", " style=\"fill:red; display : none\"",
         " display = 'none'", " style=\"display:inline\"", " display=none"});
    if (chance(generator, 0.05)) {
        element += pick(generator, DISPLAYS);
    }
    constexpr auto ENDS = std::to_array<std::string_view>({" />", "/>", ">", "", "/></circle>"});
    // One end in five is empty. The tag then stays open, and the next element or line follows
    // straight on it.
    return element + std::string(pick(generator, ENDS));
}

// Lines without a circle to read, several of which still contain the word circle, as a comment, an
// id or a class. One looks like the tail of an element broken over two lines, and the empty entry
// gives a blank line.
constexpr auto OTHER_LINES = std::to_array<std::string_view>(
    {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\">", "</svg>",
     "</circle>", "<!-- circle -->", "<g id=\"circle12\" fill=\"black\">",
     "<path class=\"semicircle\" d=\"M 0 0 L 10 10\"/>",
     "<ellipse class=\"circle\" cx=\"1\" cy=\"2\" rx=\"3\" ry=\"4\"/>",
     "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>", "cy=\"8\" r=\"9\"/>", "",
     "circle cx=\"\" cy=\"\" r=\"\"/"});

// Group tags, which the hint follows: with and without a transform or a
// display of none, closing themselves, several on a line, a tag that goes
// on over the next line, names that only begin like a group's; defs and
// symbol elements, and uses.
constexpr auto GROUP_TAGS =
    std::to_array<std::string_view>({"<g transform=\"translate(10,20)\">",
                                     "<g>",
                                     "</g>",
                                     "</g>",
                                     "</g >",
                                     "<g/>",
                                     "<g transform=\"scale(2)\"/>",
                                     "<g fill=\"black\">",
                                     "<g\ttransform=\"rotate(9)\">",
                                     "</g></g>",
                                     "<g><g transform=\"scale(3)\">",
                                     "<g id=\"layer1\"",
                                     "transform=\"scale(2)\">",
                                     "<glyph transform=\"scale(2)\">",
                                     "</gx>",
                                     "<g",
                                     "<g style=\"display:none\">",
                                     "<g display='none' transform=\"scale(2)\">",
                                     "<defs>",
                                     "</defs>",
                                     "<defs/>",
                                     "<symbol id=\"s\">",
                                     "</symbol>",
                                     "<use href=\"#s\"/>",
                                     "<use",
                                     "<user>",
                                     "<defsx>",
                                     "<use xlink:href=\"#c\" x=\"1\"/><use href=\"#c\"/>"});

// Any byte value can come up, line feeds and NUL included, so one call may yield several lines.
std::string random_bytes(Generator& generator, std::size_t count) {
    std::string bytes;
    for (std::size_t k = 0; k < count; ++k) {
        bytes.push_back(static_cast<char>(below(generator, 256)));
    }
    return bytes;
}

// Half the lines hold a single circle; the five other kinds share the rest equally, a tenth each.
std::string element_line(Generator& generator) {
    switch (below(generator, 10)) {
        case 0:
            return std::string(pick(generator, OTHER_LINES));
        case 1:
            return circle_element(generator) + circle_element(generator);
        case 2:
            return random_bytes(generator, below(generator, 80));
        case 3:
            return std::string(pick(generator, GROUP_TAGS));
        case 4:
            // Group tags on the circle's line, before it or after it.
            return std::string(pick(generator, GROUP_TAGS)) + circle_element(generator) +
                   std::string(pick(generator, GROUP_TAGS));
        default:
            return circle_element(generator);
    }
}

// Puts filler before the element so that a piece boundary, after 199 or 398
// bytes, falls inside it or right beside it, or so that the line is exactly
// one of the lengths around those boundaries.
std::string padded(Generator& generator, const std::string& element) {
    // With x as filler the element follows directly on other text, where spaces would leave it
    // standing apart.
    const std::string_view filler = chance(generator, 0.7) ? " " : "x";
    std::size_t pad = 0;
    if (chance(generator, 0.5)) {
        constexpr auto LENGTHS = std::to_array<std::size_t>({197, 198, 199, 200, 201, 398, 399});
        const std::size_t length = LENGTHS[below(generator, LENGTHS.size())];
        // Brings the text to the chosen length, not counting the line end, which is added later:
        // an element of 60 bytes and a length of 199 give a pad of 139. An element that is already
        // longer gets no pad.
        pad = length > element.size() ? length - element.size() : 0;
    } else {
        const std::size_t boundary = chance(generator, 0.8) ? 199 : 398;
        // The boundary falls inside the element when the pad is from
        // boundary + 1 - size up to boundary - 1.
        const std::size_t lowest =
            boundary + 1 > element.size() ? boundary + 1 - element.size() : 0;
        // For an element of 60 bytes and the boundary 199, lowest is 140 and the pad falls from
        // 140 to 198, leaving between 59 and 1 bytes of the element before the boundary. With an
        // element of 0 or 1 bytes no pad can split it; the test then puts it at the boundary and
        // keeps below from being called with 0.
        pad = lowest < boundary ? lowest + below(generator, boundary - lowest) : boundary;
    }
    std::string line;
    for (std::size_t k = 0; k < pad; ++k) {
        line += filler;
    }
    return line + element;
}

constexpr auto LINE_ENDS = std::to_array<std::string_view>({"\n", "\n", "\r\n", "\r", "", "\n\r"});

// Padding comes before the line end, so the lengths aimed at in padded hold for the text alone. An
// empty line end joins this line to the next, which makes longer lines than a single call builds.
std::string line(Generator& generator) {
    std::string text = element_line(generator);
    if (chance(generator, 0.2)) {
        text = padded(generator, text);
    }
    return text + std::string(chance(generator, 0.8) ? "\n" : pick(generator, LINE_ENDS));
}

void insert_bytes(Generator& generator, std::string& drawing, char byte, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        // The position is drawn anew for each byte from the text as it has grown. The + 1 allows
        // the very end, and keeps the bound at 1 for an empty drawing.
        drawing.insert(below(generator, drawing.size() + 1), 1, byte);
    }
}

// The same text as UTF-16 with a byte order mark, little or big end first.
std::string as_utf16(Generator& generator, const std::string& text) {
    const bool little_end_first = chance(generator, 0.5);
    std::string encoded = little_end_first ? "\xff\xfe" : "\xfe\xff";
    for (const char character : text) {
        // The braces build a string of exactly two characters, one of them NUL. With the little
        // end first, <g becomes ff fe 3c 00 67 00; with the big end first, fe ff 00 3c 00 67. A
        // byte from 0x80 up is widened in the same way, as a code unit of its own.
        encoded += little_end_first ? std::string{character, '\0'} : std::string{'\0', character};
    }
    return encoded;
}

// Carriage returns, NUL bytes, high bytes and end-of-text marks anywhere.
void disturb(Generator& generator, std::string& drawing) {
    // The kinds of damage are drawn independently, so a drawing may get several of them or none.
    if (chance(generator, 0.3)) {
        insert_bytes(generator, drawing, '\r', 1 + below(generator, 20));
    }
    if (chance(generator, 0.1)) {
        insert_bytes(generator, drawing, '\0', 1 + below(generator, 3));
    }
    // An empty drawing has no byte to replace, and its size of 0 would not do as a bound for
    // below.
    if (chance(generator, 0.1) && !drawing.empty()) {
        // Replaces up to four bytes with values from 0x80 to 0xff, leaving the length as it was.
        // The count may be 0, and the same place can be hit twice.
        for (std::size_t k = below(generator, 5); k > 0; --k) {
            drawing[below(generator, drawing.size())] =
                static_cast<char>(0x80 + below(generator, 0x80));
        }
    }
    if (chance(generator, 0.05)) {
        insert_bytes(generator, drawing, '\x1a', 1);
    }
}

}  // namespace

std::string random_drawing(std::uint64_t seed) {
    // The generator is made afresh from the seed, so a call does not depend on earlier ones and a
    // failing seed can be run again alone.
    Generator generator(seed);
    std::string drawing;
    const std::size_t lines = below(generator, 30);
    for (std::size_t k = 0; k < lines; ++k) {
        drawing += line(generator);
    }
    disturb(generator, drawing);
    // Leaves the last line without its line feed, so the reader must finish it at the end of the
    // input. After a \r\n the \r stays.
    if (!drawing.empty() && drawing.back() == '\n' && chance(generator, 0.3)) {
        drawing.pop_back();
    }
    if (chance(generator, 0.03)) {
        // Encoding comes last: a single byte inserted or removed afterwards would shift the pairs
        // behind it and spoil the rest of the text.
        drawing = as_utf16(generator, drawing);
    }
    return drawing;
}
