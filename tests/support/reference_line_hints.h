#pragma once

#include "extraction/shared/line_hint_counts.h"

#include <vector>

// The plain count of the lost-dots hint, piece after piece, kept as simple
// as it can be so that it is obviously right: every position of a piece is
// tested for `<circle`, `<g`, `<defs`, `<symbol`, their ends and `<use`
// with the byte after the name, a piece's marks are applied one by one
// around its node, and a node inside a transformed or hidden group, or
// inside a defs or symbol element, is counted when it comes. The oracle for the
// line reader's counts, which finds marks with searches, skips the rest of
// a common line and counts the nodes between group marks in one step.
class ReferenceLineHints {
  public:
    enum class Outcome { NODE, UNKNOWN, OTHER };

    // One piece's text of `length` bytes (its line feed dropped, ending at
    // its first NUL), what it gave, whether it was cut from a longer line
    // and, for a node, where the texts of the cx and cy values it took
    // start.
    void piece(const char* text, int length, Outcome outcome, bool cut, int cx_start, int cy_start);

    [[nodiscard]] const LineHintCounts& counts() const {
        return counts_;
    }

  private:
    void apply_group_marks(const char* text, int length, int from, int to);

    // Each open element, outermost first.
    struct OpenElement {
        bool transformed;
        bool hidden;
        bool definitions;
    };
    std::vector<OpenElement> open_;
    LineHintCounts counts_;
};
