/*
 * Keeps the wording of each cause in a table beside its count, and makes a line of each row whose
 * count is above zero. A line is the prefix, the number, what was found and the advice, joined in
 * that order. A new cause needs only a new row, as the loop treats all rows alike.
 */
#include "front_end/messages/line_reader_causes.h"

#include <cstdint>

namespace {

// One cause: its count, what it says of one and of more, and the advice
// after one and after more.
struct Cause {
    // Decides both whether the row gives a line and which pair of texts it uses.
    std::int64_t count;
    // The texts bring their own leading space or punctuation, since they are joined with nothing
    // between.
    const char* one;
    const char* more;
    const char* advice_one;
    const char* advice_more;
};

}  // namespace

std::vector<std::string> line_reader_cause_lines(const LineHintCounts& counts) {
    // The order of the rows is the order of the lines. Each row must follow the field order of
    // Cause: the four texts have the same type, so swapped ones would still compile.
    const Cause causes[] = {
        {counts.transformed, " node comes from a circle line with a transform",
         " nodes come from circle lines with a transform",
         ", which dravik does not apply; --xml does", ", which dravik does not apply; --xml does"},
        {counts.grouped, " node stands inside a group with a transform",
         " nodes stand inside a group with a transform",
         ", which dravik does not apply; --xml does", ", which dravik does not apply; --xml does"},
        {counts.with_units, " node has a cx or cy with a unit, a percent sign or an exponent",
         " nodes have a cx or cy with a unit, a percent sign or an exponent",
         ", which dravik drops; --xml reads it", ", which dravik drops; --xml reads them"},
        {counts.several, " circle line holds more than one circle element",
         " circle lines hold more than one circle element",
         ", which loses all but the first; --xml reads them all",
         ", which loses all but the first of each; --xml reads them all"},
        {counts.uses, " use element draws a copy of another element, which dravik does not see",
         " use elements draw copies of other elements, which dravik does not see",
         "; --xml draws it", "; --xml draws them"},
        {counts.defined, " node comes from a circle inside a defs or symbol element",
         " nodes come from circles inside defs or symbol elements",
         ", which the drawing shows only where a use draws it; --xml draws it there",
         ", which the drawing shows only where a use draws them; --xml draws them there"},
        {counts.hidden, " node comes from a circle with display:none",
         " nodes come from circles with display:none",
         ", which the drawing does not show; --xml leaves it out",
         ", which the drawing does not show; --xml leaves them out"},
        {counts.hidden_grouped, " node stands inside a group with display:none",
         " nodes stand inside a group with display:none",
         ", which the drawing does not show; --xml leaves it out",
         ", which the drawing does not show; --xml leaves them out"},
    };
    std::vector<std::string> lines;
    for (const Cause& cause : causes) {
        if (cause.count > 0) {
            // One text has to become a std::string first, as two char pointers cannot be added. A
            // transformed count of 1 gives "dravik: 1 node comes from a circle line with a
            // transform, which dravik does not apply; --xml does".
            lines.push_back("dravik: " + std::to_string(cause.count) +
                            (cause.count == 1 ? std::string(cause.one) + cause.advice_one
                                              : std::string(cause.more) + cause.advice_more));
        }
    }
    return lines;
}
