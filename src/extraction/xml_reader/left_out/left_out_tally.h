#pragma once

#include "extraction/shared/left_out_circles.h"
#include "extraction/xml_reader/use_expansion/element_log.h"

// Counts the circles that give no node, by why. A circle in a place that
// is not drawn (defs, symbol, ...) and recorded in the library may still
// be drawn through a use later in the drawing: it counts only if no use
// has drawn it by the end. The tally's marks in the library's log keep, for each
// such circle, whether a use drew it and in which place it sits.
class LeftOutTally {
  public:
    explicit LeftOutTally(ElementLog& library) : library_(library) {}

    // A circle left out for this reason, for good.
    void count(LeftOutReason reason) {
        final_.add(reason);
    }
    // A recorded circle of the drawing sits in this undrawn place.
    void sits_in_place(ElementLog::Offset circle, LeftOutReason place);
    // A use drew the recorded circle (or hid it, which counts it there).
    void drawn_through_use(ElementLog::Offset circle);

    // Every circle left out so far, those of undrawn places included.
    [[nodiscard]] LeftOutCircles totals() const;

  private:
    ElementLog& library_;
    LeftOutCircles final_;
    LeftOutCircles waiting_;  // in undrawn places, drawn by no use yet
};
