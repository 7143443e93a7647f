#pragma once

#include "extraction/shared/line_hint_counts.h"

#include <string>
#include <vector>

// What reading one drawing gives, piece by piece: the circle pieces in input
// order, each either accepted with its values and its progress line or
// reported as an unknown position, and the node lines of the accepted ones.
// Two ways of reading the same drawing must give equal results.

struct ExtractionEvent {
    bool accepted = false;  // false: an unknown position
    double cx = 0.0;        // the values as found, for an accepted circle only
    double cy = 0.0;
    double r = 0.0;
    std::string progress_line;  // for an accepted circle only
};

struct ExtractionResult {
    std::vector<ExtractionEvent> events;
    std::string node_lines;      // every node line, CR LF included, in order
    std::size_t cut_pieces = 0;  // circle pieces of 199 bytes with no line feed
    LineHintCounts hints;        // the counts for the lost-dots hint
};
