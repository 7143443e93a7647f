/*
 * Turns the text of a preserveAspectRatio into a ViewBoxFit, and a ViewBoxFit with the two sizes
 * into a matrix. The reader takes words off the front of one shrinking view, so the order of its
 * steps is the grammar: defer, alignment, meet or slice, then nothing more.
 */
#include "extraction/xml_reader/svg_values/view_box_fit.h"

#include "extraction/xml_reader/svg_values/svg_number.h"

#include <algorithm>
#include <array>

namespace {

// Takes the next word of the text, after the blanks before it.
std::string_view take_word(std::string_view& text) {
    // Blanks after a word stay until the next call trims them. With no word left the result is
    // empty, which the reader takes as the end.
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

// "none" or "xM..YM..": the alignment part of the fit ratio.
std::optional<ViewBoxFit> read_alignment(std::string_view word) {
    ViewBoxFit fit;
    if (word == "none") {
        fit.stretched = true;
        return fit;
    }
    constexpr std::size_t LENGTH = 8;  // x, three letters, y, three letters
    // The size is tested first, so the indexing and both substr calls stay inside the word.
    // "xMidYMax" gives 0.5 and 1.
    if (word.size() != LENGTH || word[0] != 'x' || word[4] != 'Y') {
        return std::nullopt;
    }
    const std::optional<double> x = alignment_of(word.substr(1, 3));
    const std::optional<double> y = alignment_of(word.substr(5, 3));
    if (!x || !y) {
        return std::nullopt;
    }
    fit.align_x = *x;
    fit.align_y = *y;
    return fit;
}

}  // namespace

std::optional<ViewBoxFit> read_view_box_fit(std::string_view text) {
    std::string_view word = take_word(text);
    if (word == "defer") {
        word = take_word(text);
    }
    std::optional<ViewBoxFit> fit = read_alignment(word);
    if (!fit) {
        return std::nullopt;
    }
    const std::string_view fitting = take_word(text);
    if (fitting == "slice") {
        fit->slice = true;
    } else if (!fitting.empty() && fitting != "meet") {
        return std::nullopt;
    }
    if (!take_word(text).empty()) {
        return std::nullopt;
    }
    return fit;
}

AffineMatrix fit_view_box(const ViewBox& box, double width, double height, const ViewBoxFit& fit) {
    double scale_x = width / box.width;
    double scale_y = height / box.height;
    if (!fit.stretched) {
        // A box of 100 by 50 in a viewport of 200 by 200 has the scales 2 and 4: meet takes 2,
        // slice 4.
        scale_x = fit.slice ? std::max(scale_x, scale_y) : std::min(scale_x, scale_y);
        scale_y = scale_x;
    }
    // The room left is negative under slice: in that example 200 - 100 * 4 = -200, so Mid puts the
    // left edge at -100 and cuts both sides alike. Subtracting the scaled box.x brings the box's
    // own corner there.
    const double left = (width - box.width * scale_x) * fit.align_x - box.x * scale_x;
    const double top = (height - box.height * scale_y) * fit.align_y - box.y * scale_y;
    return AffineMatrix{scale_x, 0.0, 0.0, scale_y, left, top};
}
