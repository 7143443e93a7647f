#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The circles of a drawing that the XML reader found but that the drawing
// does not show, counted by why: each gave no node, and the closing hint
// names every reason with its count.

enum class LeftOutReason : std::uint8_t {
    IN_DEFS,            // inside defs, and drawn by no use
    IN_SYMBOL,          // inside a symbol, and drawn by no use
    IN_CLIP_PATH,       // inside a clipPath, and drawn by no use
    IN_MASK,            // inside a mask, and drawn by no use
    IN_PATTERN,         // inside a pattern, and drawn by no use
    IN_MARKER,          // inside a marker, and drawn by no use
    HIDDEN,             // display:none on the circle or on an element that draws it
    EMPTY_VIEWPORT,     // inside an svg or a symbol of zero width or height
    NESTED,             // inside another circle or a use, whose children SVG does not draw
    NOT_CHOSEN,         // where a switch or failing conditions (systemLanguage, ...) draw nothing
    UNDEFINED_ELEMENT,  // inside an element that SVG does not define
};

constexpr std::size_t LEFT_OUT_REASONS = 11;

// True for the reasons that are places a circle sits in, which a use can
// still draw it from.
constexpr bool is_undrawn_place(LeftOutReason reason) {
    return reason <= LeftOutReason::IN_MARKER;
}

struct LeftOutCircles {
    std::array<std::int64_t, LEFT_OUT_REASONS> counts{};

    [[nodiscard]] std::int64_t of(LeftOutReason reason) const {
        return counts[static_cast<std::size_t>(reason)];
    }
    void add(LeftOutReason reason, std::int64_t count = 1) {
        counts[static_cast<std::size_t>(reason)] += count;
    }
    [[nodiscard]] std::int64_t total() const {
        std::int64_t sum = 0;
        for (const std::int64_t count : counts) {
            sum += count;
        }
        return sum;
    }
};
