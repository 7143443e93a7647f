/*
 * Turns a transform list into one matrix by walking the text once from left to right. A cursor
 * object holds the unread rest; each call is read from it as a name with its numbers, checked and
 * turned into a matrix, and multiplied onto the product so far. The first call that cannot be read
 * or has a wrong number of arguments ends the whole reading with nothing, so no partial product is
 * returned. The angle helpers look up exact values where a table has them, and use the library
 * functions elsewhere.
 */
#include "extraction/xml_reader/svg_values/svg_transform.h"

#include "extraction/xml_reader/svg_values/svg_number.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// The cosine and sine of an angle in degrees, exact for multiples of 90.
struct Turn {
    double cosine;
    double sine;
};

// Whole quarter turns are looked up, since the cosine of a rounded pi / 2 is not exactly 0. For
// 450 degrees, 5 quarters leave 1 after fmod, giving cosine 0 and sine 1; for -90, fmod keeps the
// sign, so -1 + 4 picks entry 3.
Turn turn_of(double degrees) {
    const double quarter_turns = degrees / 90.0;
    // Infinity equals its own floor, so the finite test is needed: fmod of it is NaN, which must
    // not be cast to an index.
    if (quarter_turns == std::floor(quarter_turns) && std::isfinite(quarter_turns)) {
        constexpr std::array<Turn, 4> EXACT{{{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}}};
        const double quarter = std::fmod(quarter_turns, 4.0);
        const auto index = static_cast<std::size_t>(quarter < 0.0 ? quarter + 4.0 : quarter);
        return EXACT.at(index);
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    return Turn{std::cos(radians), std::sin(radians)};
}

constexpr std::size_t MOST_ARGUMENTS = 6;

// The arguments start at zero, and matrix_of relies on that for the ones not given.
struct TransformCall {
    std::string_view name;
    std::array<double, MOST_ARGUMENTS> arguments{};
    std::size_t count = 0;
};

// Reads the text from its start, moving past what it has read.
class TransformText {
  public:
    explicit TransformText(std::string_view text) : text_(text) {}

    [[nodiscard]] bool at_end() const {
        return text_.empty();
    }

    void skip_blanks() {
        while (!text_.empty() && is_xml_blank(text_.front())) {
            text_.remove_prefix(1);
        }
    }

    // Skips blanks, at most one comma, and blanks after it.
    void skip_separator() {
        skip_blanks();
        // A second comma is left standing, so the next read meets it and fails.
        if (!text_.empty() && text_.front() == ',') {
            text_.remove_prefix(1);
            skip_blanks();
        }
    }

    // Takes the character if it stands next.
    bool take(char c) {
        if (text_.empty() || text_.front() != c) {
            return false;
        }
        text_.remove_prefix(1);
        return true;
    }

    // Takes the letters that stand next.
    std::string_view take_name() {
        std::size_t length = 0;
        while (length < text_.size() && is_letter(text_[length])) {
            ++length;
        }
        const std::string_view name = text_.substr(0, length);
        text_.remove_prefix(length);
        return name;
    }

    std::optional<double> take_number() {
        const std::optional<SvgNumber> number = read_svg_number(text_);
        if (!number) {
            return std::nullopt;
        }
        text_.remove_prefix(number->length);
        return number->value;
    }

  private:
    static constexpr bool is_letter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    std::string_view text_;
};

// Reads "name ( numbers )" with the blanks that may stand around its parts.
std::optional<TransformCall> read_call(TransformText& text) {
    TransformCall call;
    call.name = text.take_name();
    text.skip_blanks();
    if (call.name.empty() || !text.take('(')) {
        return std::nullopt;
    }
    text.skip_blanks();
    // An empty "()" is read as a call with a count of 0, which matrix_of then refuses, as it has
    // no function without arguments.
    if (text.take(')')) {
        return call;
    }
    for (;;) {
        const std::optional<double> number = text.take_number();
        // The count is tested before the number is stored, so a seventh number ends the reading
        // instead of passing the end of the array.
        if (!number || call.count == MOST_ARGUMENTS) {
            return std::nullopt;
        }
        call.arguments.at(call.count++) = *number;
        text.skip_blanks();
        if (text.take(')')) {
            return call;
        }
        // The separator may be nothing at all: in "10-5" the first number stops at the sign and
        // the second starts there. After a comma another number must follow, so "(1,)" is refused.
        text.skip_separator();
    }
}

// Moves the centre to 0,0, turns, and moves it back, the rightmost matrix acting first. With the
// centre at 0,0 the exact turn is returned as it is.
AffineMatrix rotation(double degrees, double x, double y) {
    const AffineMatrix turning = turning_by(degrees);
    if (x == 0.0 && y == 0.0) {
        return turning;
    }
    return compose(compose(translation(x, y), turning), translation(-x, -y));
}

bool count_is(const TransformCall& call, std::size_t one, std::size_t other) {
    return call.count == one || call.count == other;
}

// The matrix of one transform, or nothing for an unknown name or a wrong
// number of arguments.
std::optional<AffineMatrix> matrix_of(const TransformCall& call) {
    // Names are compared with their case, so "skewx" is unknown here.
    const auto& v = call.arguments;
    if (call.name == "matrix" && call.count == 6) {
        return AffineMatrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    }
    if (call.name == "translate" && count_is(call, 1, 2)) {
        return translation(v[0], call.count == 2 ? v[1] : 0.0);
    }
    if (call.name == "scale" && count_is(call, 1, 2)) {
        // One number scales both axes, whereas a single translate number leaves y at 0.
        return scaling(v[0], call.count == 2 ? v[1] : v[0]);
    }
    if (call.name == "rotate" && count_is(call, 1, 3)) {
        // With one argument v[1] and v[2] are still 0, which makes the turn one about 0,0.
        return rotation(v[0], v[1], v[2]);
    }
    if ((call.name == "skewX" || call.name == "skewY") && call.count == 1) {
        const std::optional<double> skew = skew_of(v[0]);
        if (!skew) {
            return std::nullopt;
        }
        if (call.name == "skewX") {
            return AffineMatrix{1.0, 0.0, *skew, 1.0, 0.0, 0.0};
        }
        return AffineMatrix{1.0, *skew, 0.0, 1.0, 0.0, 0.0};
    }
    return std::nullopt;
}

}  // namespace

AffineMatrix turning_by(double degrees) {
    const Turn turn = turn_of(degrees);
    return AffineMatrix{turn.cosine, turn.sine, -turn.sine, turn.cosine, 0.0, 0.0};
}

// The tangent repeats every 180 degrees, that is every 4 eighths. For 135 degrees the index is 3
// and the result -1; for -45, -1 + 4 gives 3 as well; 90 and -90 both give index 2, which has no
// tangent.
std::optional<double> skew_of(double degrees) {
    const double eighth_turns = degrees / 45.0;
    if (eighth_turns == std::floor(eighth_turns) && std::isfinite(eighth_turns)) {
        constexpr std::array<double, 4> EXACT{0.0, 1.0, 0.0, -1.0};
        const double eighth = std::fmod(eighth_turns, 4.0);
        const auto index = static_cast<std::size_t>(eighth < 0.0 ? eighth + 4.0 : eighth);
        if (index % 2 == 0 && index != 0) {
            return std::nullopt;
        }
        return EXACT.at(index);
    }
    return std::tan(degrees * std::numbers::pi / 180.0);
}

std::optional<AffineMatrix> read_svg_transform(std::string_view text) {
    TransformText rest(text);
    AffineMatrix whole;
    rest.skip_blanks();
    while (!rest.at_end()) {
        const std::optional<TransformCall> call = read_call(rest);
        if (!call) {
            return std::nullopt;
        }
        const std::optional<AffineMatrix> matrix = matrix_of(*call);
        if (!matrix) {
            return std::nullopt;
        }
        // Each new matrix goes on the right, so later transforms act on a point first:
        // "translate(10) scale(2)" takes x = 1 to 2 and then to 12.
        whole = compose(whole, *matrix);
        rest.skip_separator();
    }
    return whole;
}
