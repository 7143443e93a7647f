#pragma once

#include "extraction/shared/centre_extent.h"
#include "extraction/shared/left_out_circles.h"
#include "extraction/shared/line_hint_counts.h"

#include <cstdint>

// What every reader returns to the conversion that chose it: how its run
// over the drawing ended, and what it made of the circles it found.

// What a reader has made of its circles so far.
struct CircleCounts {
    std::int64_t positions = 0;  // circles accepted: the last node has this number
    std::int64_t unknown = 0;    // circles reported as unknown positions
    std::int64_t cut = 0;        // circle pieces cut off their lines at the piece limit
};

enum class ReadStatus {
    READ,          // the drawing was read to its end; every node line was written
    READ_FAILED,   // reading the drawing failed; `error` holds its errno
    WRITE_FAILED,  // the position file failed (it knows its own errno)
    REFUSED,       // the reader refused the drawing, and a note has said why
};

struct ReadEnd {
    ReadStatus status = ReadStatus::READ;
    int error = 0;  // errno of a failed read
    CircleCounts counts;
    CentreExtent extent;        // the box of the accepted circles' centres
    LineHintCounts hints{};     // the line reader's; the XML reader leaves them 0
    LeftOutCircles left_out{};  // the XML reader's circles that gave no node, by why
};
