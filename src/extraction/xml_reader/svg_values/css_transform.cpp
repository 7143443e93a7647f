/*
 * Reads the value of a CSS transform property into one matrix. read_css_transform takes one
 * function at a time from the front of the text, function_matrix picks the builder for its name
 * and number of arguments, and the result is multiplied onto the matrix so far. Arguments stay
 * text until a builder reads them, since the function decides whether a number, a length or an
 * angle is wanted. A failure at any step gives nothing for the whole list, never a part of it.
 */
#include "extraction/xml_reader/svg_values/css_transform.h"

#include "extraction/xml_reader/svg_values/ascii_case.h"
#include "extraction/xml_reader/svg_values/svg_length.h"
#include "extraction/xml_reader/svg_values/svg_number.h"
#include "extraction/xml_reader/svg_values/svg_transform.h"

#include <array>
#include <cstddef>
#include <numbers>

namespace {

// Enough for matrix(), which takes the most arguments of the functions known here.
constexpr std::size_t MOST_ARGUMENTS = 6;

constexpr bool is_css_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view skip_blanks(std::string_view text) {
    while (!text.empty() && is_css_blank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

// One function as written: its name and the texts of its arguments.
struct FunctionText {
    std::string_view name;
    std::array<std::string_view, MOST_ARGUMENTS> arguments{};
    std::size_t count = 0;
};

// Reads "name(argument, argument ...)" from the start of the text, moving
// past it.
std::optional<FunctionText> take_function(std::string_view& text) {
    FunctionText function;
    // The argument list ends at the first closing parenthesis, so a function within an argument is
    // not read as one.
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    if (open == 0 || open == std::string_view::npos || close == std::string_view::npos ||
        close < open) {
        return std::nullopt;
    }
    function.name = text.substr(0, open);
    // Letters alone are allowed, so a blank before the parenthesis, as in "scale (2)", is refused.
    for (const char c : function.name) {
        if (lower_case(c) < 'a' || lower_case(c) > 'z') {
            return std::nullopt;
        }
    }
    std::string_view arguments = text.substr(open + 1, close - open - 1);
    text.remove_prefix(close + 1);
    // Each round stores the text up to the next comma. An empty list still counts as one argument,
    // an empty one, which is left for the builder to judge.
    for (;;) {
        const std::size_t comma = arguments.find(',');
        // Tested before storing, so a seventh argument gives nothing instead of making at() throw.
        if (function.count == MOST_ARGUMENTS) {
            return std::nullopt;
        }
        function.arguments.at(function.count++) = arguments.substr(0, comma);
        if (comma == std::string_view::npos) {
            return function;
        }
        arguments.remove_prefix(comma + 1);
    }
}

// A number alone, with the blanks around it.
std::optional<double> plain_number(std::string_view text) {
    text = trim_xml_blanks(text);
    const std::optional<SvgNumber> number = read_svg_number(text);
    // The number must fill the text: in "5px" it has length 1 of 3, so this is not a plain number.
    if (!number || number->length != text.size()) {
        return std::nullopt;
    }
    return number->value;
}

// A translation: a length with a unit, a percentage of `whole`, or 0.
std::optional<double> translation_length(std::string_view text, std::optional<double> whole) {
    // A number without a unit is settled here and does not go on to the length reader: "0" is a
    // translation of 0, "5" is refused.
    if (const std::optional<double> number = plain_number(text)) {
        return *number == 0.0 ? std::optional<double>(0.0) : std::nullopt;
    }
    const std::optional<LengthOrPercentage> length = read_length_or_percentage(text);
    // A percentage needs a size to be a share of; other lengths do without one.
    if (!length || (length->percentage && !whole)) {
        return std::nullopt;
    }
    // When `whole` is missing the length is no percentage, so the 0.0 given in its place has no
    // bearing on it.
    return length->of(whole.value_or(0.0));
}

// An angle in degrees, from deg, grad, rad or turn, or 0.
std::optional<double> angle_degrees(std::string_view text) {
    text = trim_xml_blanks(text);
    const std::optional<SvgNumber> number = read_svg_number(text);
    if (!number) {
        return std::nullopt;
    }
    const std::string_view unit = text.substr(number->length);
    const double value = number->value;
    // As with translations, 0 alone may go without a unit.
    if (unit.empty()) {
        return value == 0.0 ? std::optional<double>(0.0) : std::nullopt;
    }
    if (equals_ignoring_case(unit, "deg")) {
        return value;
    }
    if (equals_ignoring_case(unit, "grad")) {
        // 400 grad make a full turn: 100grad gives 100 * 360 / 400 = 90.
        return value * 360.0 / 400.0;
    }
    if (equals_ignoring_case(unit, "rad")) {
        return value * 180.0 / std::numbers::pi;
    }
    if (equals_ignoring_case(unit, "turn")) {
        return value * 360.0;
    }
    return std::nullopt;
}

std::optional<AffineMatrix> skewing(std::string_view x, std::string_view y) {
    const std::optional<double> x_angle = angle_degrees(x);
    const std::optional<double> y_angle = angle_degrees(y);
    if (!x_angle || !y_angle) {
        return std::nullopt;
    }
    // skew_of can give nothing even for an angle that was read well, so its results are tested
    // again.
    const std::optional<double> x_skew = skew_of(*x_angle);
    const std::optional<double> y_skew = skew_of(*y_angle);
    if (!x_skew || !y_skew) {
        return std::nullopt;
    }
    // The skew along x goes into c and the one along y into b: a point (x, y) moves to (x + x_skew
    // * y, y + y_skew * x).
    return AffineMatrix{1.0, *y_skew, *x_skew, 1.0, 0.0, 0.0};
}

std::optional<AffineMatrix> scaled(std::string_view x, std::string_view y) {
    const std::optional<double> x_factor = plain_number(x);
    const std::optional<double> y_factor = plain_number(y);
    if (!x_factor || !y_factor) {
        return std::nullopt;
    }
    return scaling(*x_factor, *y_factor);
}

std::optional<AffineMatrix> translated(std::string_view x, std::string_view y,
                                       std::optional<ViewportSize> box) {
    // Percentages along x are of the box's width, those along y of its height; without a box both
    // sizes are missing and percentages fail.
    const std::optional<double> x_length =
        translation_length(x, box ? std::optional<double>(box->width) : std::nullopt);
    const std::optional<double> y_length =
        translation_length(y, box ? std::optional<double>(box->height) : std::nullopt);
    if (!x_length || !y_length) {
        return std::nullopt;
    }
    return translation(*x_length, *y_length);
}

// Needs all six arguments; function_matrix checks the count before the call. They are plain
// numbers, the last two included, in the order a to f of AffineMatrix.
std::optional<AffineMatrix> matrix_of(const FunctionText& function) {
    std::array<double, MOST_ARGUMENTS> values{};
    for (std::size_t i = 0; i < MOST_ARGUMENTS; ++i) {
        const std::optional<double> value = plain_number(function.arguments.at(i));
        if (!value) {
            return std::nullopt;
        }
        values.at(i) = *value;
    }
    return AffineMatrix{values[0], values[1], values[2], values[3], values[4], values[5]};
}

// The matrix of one function, or nothing for an unknown name, a wrong
// number of arguments or an argument of the wrong kind.
std::optional<AffineMatrix> function_matrix(const FunctionText& function,
                                            std::optional<ViewportSize> box) {
    const std::string_view name = function.name;
    const auto& arguments = function.arguments;
    // The count is part of each test below, so a known name with a wrong number of arguments
    // matches none and falls through to nothing. The names compared with are in lower case, as
    // equals_ignoring_case needs, hence "translatex".
    const bool one = function.count == 1;
    const bool one_or_two = one || function.count == 2;
    const std::string_view second = function.count == 2 ? arguments[1] : std::string_view{};
    if (equals_ignoring_case(name, "matrix") && function.count == MOST_ARGUMENTS) {
        return matrix_of(function);
    }
    if (equals_ignoring_case(name, "translate") && one_or_two) {
        // The missing y is 0 here, as text that translation_length accepts without a unit.
        return translated(arguments[0], one ? "0" : second, box);
    }
    if (equals_ignoring_case(name, "translatex") && one) {
        return translated(arguments[0], "0", box);
    }
    if (equals_ignoring_case(name, "translatey") && one) {
        return translated("0", arguments[0], box);
    }
    if (equals_ignoring_case(name, "scale") && one_or_two) {
        // The missing factor repeats the first one: "scale(2)" doubles both axes, whereas
        // "translate(5px)" moves along x alone.
        return scaled(arguments[0], one ? arguments[0] : second);
    }
    if (equals_ignoring_case(name, "scalex") && one) {
        // The untouched axis gets the factor 1, since 0 would flatten the drawing.
        return scaled(arguments[0], "1");
    }
    if (equals_ignoring_case(name, "scaley") && one) {
        return scaled("1", arguments[0]);
    }
    if (equals_ignoring_case(name, "rotate") && one) {
        const std::optional<double> angle = angle_degrees(arguments[0]);
        return angle ? std::optional<AffineMatrix>(turning_by(*angle)) : std::nullopt;
    }
    if (equals_ignoring_case(name, "skew") && one_or_two) {
        return skewing(arguments[0], one ? "0" : second);
    }
    if (equals_ignoring_case(name, "skewx") && one) {
        return skewing(arguments[0], "0");
    }
    if (equals_ignoring_case(name, "skewy") && one) {
        return skewing("0", arguments[0]);
    }
    return std::nullopt;
}

}  // namespace

std::optional<AffineMatrix> read_css_transform(std::string_view text,
                                               std::optional<ViewportSize> box) {
    text = skip_blanks(text);
    // "none" counts only as the whole value and gives the identity matrix. In "none rotate(5deg)"
    // the name would be "none rotate", which take_function refuses for its blank.
    if (equals_ignoring_case(trim_xml_blanks(text), "none")) {
        return AffineMatrix{};
    }
    // An empty or blank value is refused here; the loop below would let it pass as the identity.
    if (text.empty()) {
        return std::nullopt;
    }
    AffineMatrix whole;
    while (!text.empty()) {
        const std::optional<FunctionText> function = take_function(text);
        if (!function) {
            return std::nullopt;
        }
        const std::optional<AffineMatrix> matrix = function_matrix(*function, box);
        if (!matrix) {
            return std::nullopt;
        }
        // The new matrix goes on the inside, so the last function written acts on a point first:
        // "translate(10px) scale(2)" takes (1, 0) to (2, 0) and then to (12, 0).
        whole = compose(whole, *matrix);
        // Blanks between functions are optional, and those after the last one must go for the loop
        // to end.
        text = skip_blanks(text);
    }
    return whole;
}
