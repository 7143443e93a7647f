/*
 * Finds the point a transform is applied about, and wraps a matrix so that it acts about that
 * point. The text is split into at most three words, each read as a keyword or a length and tagged
 * with the axis it may stand for; the first two are put in x, y order and only then resolved
 * against the box. Keywords are held as percentages, so they need the box as much as written
 * percentages do.
 */
#include "extraction/xml_reader/svg_values/transform_origin.h"

#include "extraction/xml_reader/svg_values/ascii_case.h"
#include "extraction/xml_reader/svg_values/svg_length.h"
#include "extraction/xml_reader/svg_values/svg_number.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

enum class Side { X, Y, EITHER };  // which axis a value may stand for

// `keyword` is kept apart from `side` because "center" and a plain length both fit either axis,
// yet only keywords may change places.
struct OriginValue {
    Side side;
    LengthOrPercentage length;
    bool keyword = false;
};

// A keyword as the percentage it stands for, or a length.
std::optional<OriginValue> read_value(std::string_view word) {
    struct Keyword {
        std::string_view name;
        Side side;
        double percentage;
    };
    constexpr std::array<Keyword, 5> KEYWORDS{{{"left", Side::X, 0.0},
                                               {"right", Side::X, 100.0},
                                               {"top", Side::Y, 0.0},
                                               {"bottom", Side::Y, 100.0},
                                               {"center", Side::EITHER, 50.0}}};
    for (const Keyword& keyword : KEYWORDS) {
        if (equals_ignoring_case(word, keyword.name)) {
            return OriginValue{keyword.side, {keyword.percentage, true}, true};
        }
    }
    const std::optional<LengthOrPercentage> length = read_length_or_percentage(word);
    if (!length) {
        return std::nullopt;
    }
    return OriginValue{Side::EITHER, *length};
}

// Splits the text into its words; false for more than three.
bool split_words(std::string_view text, std::array<std::string_view, 3>& words,
                 std::size_t& count) {
    // The words are views into the caller's text, not copies. Blank text gives a count of 0 and so
    // false, and a fourth word is refused before it could be stored.
    count = 0;
    for (text = trim_xml_blanks(text); !text.empty(); text = trim_xml_blanks(text)) {
        std::size_t length = 0;
        while (length < text.size() && !is_xml_blank(text[length])) {
            ++length;
        }
        if (count == words.size()) {
            return false;
        }
        words.at(count++) = text.substr(0, length);
        text.remove_prefix(length);
    }
    return count > 0;
}

// Only a percentage needs the size. The 0.0 put in for an unknown one reaches just plain lengths,
// whose result does not depend on it.
std::optional<double> resolve(const LengthOrPercentage& length, std::optional<double> whole) {
    if (length.percentage && !whole) {
        return std::nullopt;
    }
    return length.of(whole.value_or(0.0));
}

}  // namespace

std::optional<DrawnPoint> read_transform_origin(std::string_view text,
                                                std::optional<ViewportSize> box) {
    std::array<std::string_view, 3> words;
    std::size_t count = 0;
    if (!split_words(text, words, count)) {
        return std::nullopt;
    }
    std::optional<OriginValue> first = read_value(words[0]);
    // A missing second value acts as the keyword "center", which lets "top" alone change places
    // with it below.
    std::optional<OriginValue> second =
        count > 1 ? read_value(words[1]) : OriginValue{Side::EITHER, {50.0, true}, true};
    if (!first || !second) {
        return std::nullopt;
    }
    // The third value must be a length but is then dropped, as the point has only x and y.
    if (count == 3) {
        const std::optional<LengthOrPercentage> z = read_length_or_percentage(words[2]);
        if (!z || z->percentage) {
            return std::nullopt;
        }
    }
    // "top left" arrives as Y then X and is swapped; "top 10px" is refused, because the length
    // there would have to move from second place to first.
    if (first->side == Side::Y || second->side == Side::X) {
        // Two keywords in either order ("top" alone: x at center); a length
        // or a percentage keeps its place.
        if (!first->keyword || !second->keyword) {
            return std::nullopt;
        }
        std::swap(first, second);
    }
    // Still wrong after the swap means both words name the same axis: "left right" becomes "right
    // left", whose second is again an X.
    if (first->side == Side::Y || second->side == Side::X) {
        return std::nullopt;
    }
    const std::optional<double> x =
        resolve(first->length, box ? std::optional<double>(box->width) : std::nullopt);
    const std::optional<double> y =
        resolve(second->length, box ? std::optional<double>(box->height) : std::nullopt);
    if (!x || !y) {
        return std::nullopt;
    }
    return DrawnPoint{*x, *y};
}

// The origin is moved to 0,0, transformed, and moved back. For a scale by 2 about x = 10, the
// point 12 goes to 2, then 4, then 14, while 10 stays where it is.
AffineMatrix about_origin(const AffineMatrix& transform, DrawnPoint origin) {
    if (origin.x == 0.0 && origin.y == 0.0) {
        return transform;
    }
    return compose(compose(translation(origin.x, origin.y), transform),
                   translation(-origin.x, -origin.y));
}
