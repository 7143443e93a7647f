/*
 * Turns a string of bytes into an SVG drawing of circle lines mixed with other lines. One Choices
 * object goes by reference through the helpers, and each decision uses up the next byte, so a
 * decision added or moved changes what the later bytes mean. The body grows until the bytes run
 * out; from then on each decision is 0, which still completes the line begun and the closing tags.
 * Bytes to start from can be made from a seed.
 */
#include "support/common_drawing.h"

#include <array>
#include <cstdint>
#include <random>

namespace {

// Takes the decisions one byte at a time; 0 once the bytes are used up.
class Choices {
  public:
    explicit Choices(std::string_view bytes) : bytes_(bytes) {}

    [[nodiscard]] bool ended() const {
        return bytes_.empty();
    }

    // A number below the bound.
    std::size_t below(std::size_t bound) {
        if (bytes_.empty()) {
            return 0;
        }
        // Unsigned, so that bytes from 0x80 up do not turn negative before the remainder: 200
        // below 6 gives 2. The bound must not be 0, and results above 255 cannot come up.
        const auto byte = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte % bound;
    }

  private:
    // A view, not a copy: the caller's bytes must outlive this object.
    std::string_view bytes_;
};

std::string digits(Choices& choices, std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        text += static_cast<char>('0' + choices.below(10));
    }
    return text;
}

// A value of digits and at most one point: short ones as stipplers write
// them, long ones, leading zeros, a point first or last.
std::string value(Choices& choices) {
    // 5, 6 and 7 also take the default, so short decimals come up more than any other form. With
    // the bytes used up, the value is a single 0.
    switch (choices.below(8)) {
        case 0:
            return digits(choices, 1 + choices.below(4));
        case 1:
            return "." + digits(choices, 1 + choices.below(5));
        case 2:
            return digits(choices, 1 + choices.below(3)) + ".";
        case 3:
            return digits(choices, 1 + choices.below(20)) + "." +
                   digits(choices, choices.below(25));
        case 4:
            return "0" + digits(choices, choices.below(3)) + "." + digits(choices, 4);
        default:
            return digits(choices, 1 + choices.below(4)) + "." +
                   digits(choices, 1 + choices.below(3));
    }
}

// Attributes that the default reader does not take for cx, cy or r.
constexpr std::array<std::string_view, 6> OTHER_ATTRIBUTES{
    "fill=\"black\"", "id=\"dot7\"", "stroke-width=\"0.5\"",
    "opacity=\"1\"",  "class=\"d\"", "style=\"fill:#000\""};

std::string circle_line(Choices& choices) {
    // Braces evaluate from left to right, so cx, cy and r draw their bytes in this order, whatever
    // order they are written in below.
    std::array<std::string, 3> named{"cx=\"" + value(choices) + "\"",
                                     "cy=\"" + value(choices) + "\"",
                                     "r=\"" + value(choices) + "\""};
    constexpr std::array<std::array<std::size_t, 3>, 6> ORDERS{
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    const std::array<std::size_t, 3>& order = ORDERS[choices.below(ORDERS.size())];
    const std::size_t other_slot = choices.below(6);  // 3 and above: none
    std::string line = std::string(choices.below(4), ' ') + "<circle";
    for (std::size_t k = 0; k < 3; ++k) {
        line += choices.below(4) == 0 ? "  " : " ";
        if (k == other_slot) {
            line += std::string(OTHER_ATTRIBUTES[choices.below(OTHER_ATTRIBUTES.size())]) + " ";
        }
        line += named[order[k]];
    }
    // The second draw happens only if the first is not 0.
    line += choices.below(3) == 0 ? "></circle>" : (choices.below(2) == 0 ? " />" : "/>");
    return line;
}

// A line of anything else that drawings hold.
std::string other_line(Choices& choices) {
    constexpr std::array<std::string_view, 7> LINES{
        "<rect width=\"1000\" height=\"1000\" fill=\"white\" />",
        "<!-- stippled dots -->",
        "",
        "<path d=\"M 10 10 L 20 20\" stroke=\"black\"/>",
        "<g fill=\"black\"></g>",
        "<ellipse cx=\"5\" cy=\"5\" rx=\"2\" ry=\"3\"/>",
        "<title>dots</title>",
    };
    return std::string(LINES[choices.below(LINES.size())]);
}

}  // namespace

std::string common_form_drawing(std::string_view bytes) {
    Choices choices(bytes);
    // Empty input takes the 0 branch throughout: CRLF line ends, no XML declaration, no group and
    // no body lines.
    const std::string line_end = choices.below(4) == 0 ? "\r\n" : "\n";
    std::string drawing;
    if (choices.below(3) != 0) {
        drawing += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + line_end;
    }
    drawing +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" "
        "viewBox=\"0 0 1000 1000\">" +
        line_end;
    const bool grouped = choices.below(2) == 1;
    if (grouped) {
        drawing += "<g fill=\"black\">" + line_end;
    }
    // Ends because each pass takes at least one byte. A last byte of 1 here starts a circle whose
    // cx, cy and r are all 0.
    while (!choices.ended()) {
        drawing += (choices.below(4) == 0 ? other_line(choices) : circle_line(choices)) + line_end;
    }
    if (grouped) {
        drawing += "</g>" + line_end;
    }
    return drawing + "</svg>" + line_end;
}

std::string seeded_choices(std::uint64_t seed, std::size_t count) {
    std::mt19937_64 generator(seed);
    std::string bytes;
    for (std::size_t k = 0; k < count; ++k) {
        // The standard fixes this generator's output, so a seed gives the same bytes on every
        // platform.
        bytes += static_cast<char>(generator() & 0xFFU);
    }
    return bytes;
}
