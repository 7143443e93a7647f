#include "extraction/xml_reader/left_out/left_out_tally.h"

namespace {

// The marks of a recorded circle: DRAWN_BIT once a use drew it, and its
// undrawn place plus one in the bits of PLACE_MASK, 0 while it has none.
constexpr std::uint8_t DRAWN_BIT = 0x01U;
constexpr unsigned PLACE_SHIFT = 1;
constexpr std::uint8_t PLACE_MASK = 0x0EU;
static_assert(((static_cast<unsigned>(LeftOutReason::IN_MARKER) + 1U) << PLACE_SHIFT) <=
              PLACE_MASK);

}  // namespace

void LeftOutTally::sits_in_place(ElementLog::Offset circle, LeftOutReason place) {
    const std::uint8_t marks = library_.tally_marks(circle);
    const auto place_marks =
        static_cast<std::uint8_t>((static_cast<unsigned>(place) + 1U) << PLACE_SHIFT);
    library_.set_tally_marks(circle, static_cast<std::uint8_t>(marks | place_marks));
    if ((marks & DRAWN_BIT) == 0) {
        waiting_.add(place);
    }
}

void LeftOutTally::drawn_through_use(ElementLog::Offset circle) {
    const std::uint8_t marks = library_.tally_marks(circle);
    if ((marks & DRAWN_BIT) != 0) {
        return;
    }
    library_.set_tally_marks(circle, static_cast<std::uint8_t>(marks | DRAWN_BIT));
    const unsigned place = static_cast<unsigned>(marks & PLACE_MASK) >> PLACE_SHIFT;
    if (place != 0) {
        waiting_.add(static_cast<LeftOutReason>(place - 1), -1);
    }
}

LeftOutCircles LeftOutTally::totals() const {
    LeftOutCircles all = final_;
    for (std::size_t i = 0; i < LEFT_OUT_REASONS; ++i) {
        all.counts[i] += waiting_.counts[i];
    }
    return all;
}
