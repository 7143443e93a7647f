#pragma once

#include "extraction/line_reader/batches/batch_text.h"
#include "extraction/line_reader/batches/growing_text.h"
#include "extraction/line_reader/batches/node_tails.h"
#include "extraction/line_reader/line_hints/group_trail.h"
#include "extraction/shared/circle_writing.h"
#include "extraction/shared/read_end.h"

// What the scan of one batch makes, kept by its helper until the batch's
// turn comes to be written: the text its circles print on the console,
// their node lines, the counts, and the counts and group marks for the
// lost-dots hint. Its memory is kept from one batch to the next.
using BatchConsole = GrowingText;

struct BatchOutput {
    BatchConsole console;
    NodeTails nodes;
    CircleCounts counts;
    CentreExtent extent;
    LineHintCounts hints;  // all but those of the places, which the group marks give
    GroupTrail groups;     // settled in the batch's turn to count
};

// Scans a batch's pieces into `output`, as the line reader on one thread
// scans its blocks: the same texts for the same pieces, written as
// `writing` says.
void scan_batch(const BatchText& text, BatchOutput& output, const CircleWriting& writing);
