/*
 * Reads a preserveAspectRatio text word by word into an AspectRatio, and turns that with a viewBox
 * and a viewport size into the matrix from the box's coordinates to the viewport's. The reader is
 * strict: an unknown or extra word gives nothing for the whole text.
 */
#include "extraction/xml_reader/svg_values/aspect_ratio.h"

#include "extraction/xml_reader/svg_values/svg_number.h"

#include <algorithm>
#include <array>

namespace {

// Takes the next word of the text, after the blanks before it.
std::string_view take_word(std::string_view& text) {
    // Returns an empty word when only blanks are left, which the callers take as the end of the
    // text.
    text = trim_xml_blanks(text);
    std::size_t length = 0;
    while (length < text.size() && !is_xml_blank(text[length])) {
        ++length;
    }
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

// One side of an alignment: "Min", "Mid" or "Max" as 0, 0.5 and 1.
std::optional<double> alignment_of(std::string_view word) {
    constexpr std::array<std::string_view, 3> NAMES{"Min", "Mid", "Max"};
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (word == NAMES.at(i)) {
            return static_cast<double>(i) / 2.0;
        }
    }
    return std::nullopt;
}

// "none" or "xM..YM..": the alignment part of the aspect ratio.
std::optional<AspectRatio> read_alignment(std::string_view word) {
    AspectRatio aspect;
    if (word == "none") {
        aspect.stretched = true;
        return aspect;
    }
    constexpr std::size_t LENGTH = 8;  // x, three letters, y, three letters
    // The length is tested first, so the indexes and substr calls below stay within the word.
    // "xMidYMax" gives 0.5 and 1.
    if (word.size() != LENGTH || word[0] != 'x' || word[4] != 'Y') {
        return std::nullopt;
    }
    const std::optional<double> x = alignment_of(word.substr(1, 3));
    const std::optional<double> y = alignment_of(word.substr(5, 3));
    if (!x || !y) {
        return std::nullopt;
    }
    aspect.align_x = *x;
    aspect.align_y = *y;
    return aspect;
}

}  // namespace

std::optional<AspectRatio> read_aspect_ratio(std::string_view text) {
    std::string_view word = take_word(text);
    // "defer" is passed over without effect, but an alignment must still follow it.
    if (word == "defer") {
        word = take_word(text);
    }
    std::optional<AspectRatio> aspect = read_alignment(word);
    if (!aspect) {
        return std::nullopt;
    }
    const std::string_view fitting = take_word(text);
    if (fitting == "slice") {
        // "none slice" is accepted too; fit_view_box then leaves `slice` unused, as it looks at
        // `stretched` first.
        aspect->slice = true;
    } else if (!fitting.empty() && fitting != "meet") {
        return std::nullopt;
    }
    if (!take_word(text).empty()) {
        return std::nullopt;
    }
    return aspect;
}

AffineMatrix fit_view_box(const ViewBox& box, double width, double height,
                          const AspectRatio& aspect) {
    // The box's width and height are divisors here, so neither may be 0.
    double scale_x = width / box.width;
    double scale_y = height / box.height;
    if (!aspect.stretched) {
        // The smaller scale shows the whole box, the larger one covers the whole viewport. A box
        // of 100 by 50 in 200 by 200 has the scales 2 and 4: 2 for meet, 4 for slice.
        scale_x = aspect.slice ? std::max(scale_x, scale_y) : std::min(scale_x, scale_y);
        scale_y = scale_x;
    }
    // The share of the spare room that the alignment asks for, less the box's own corner once
    // scaled. In the example, with the box at (0, 0) and both alignments 0.5, meet gives top =
    // (200 - 100) * 0.5 = 50; slice gives left = (200 - 400) * 0.5 = -100, cutting both sides
    // alike.
    const double left = (width - box.width * scale_x) * aspect.align_x - box.x * scale_x;
    const double top = (height - box.height * scale_y) * aspect.align_y - box.y * scale_y;
    return AffineMatrix{scale_x, 0.0, 0.0, scale_y, left, top};
}
