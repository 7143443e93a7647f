#pragma once

#include "support/extraction_result.h"

#include <string_view>

// The plain reading of a drawing, one byte at a time, kept as simple as it
// can be so that it is obviously right: the text stream (carriage returns
// dropped, input over at the first 0x1A), line pieces read like fgets into a
// buffer of 200 characters, the line-end step, the search for "circle", the
// scan of every position with the cx, cy and r tests in that order, number
// texts copied into their own buffer of 200 characters and converted by
// strtod, and the texts made by snprintf; and the counts of the lost-dots
// hint (reference_line_hints.h). It is the oracle for the program's
// block-wise reading. The process must stay in the C locale.
//
// With `scale_exponent` above 0 (--scale), the node lines hold the values
// of the cx and cy texts with their points moved that many places to the
// right (reference_moved_point), converted by strtod; the progress lines
// keep the values as found.
ExtractionResult reference_extraction(std::string_view drawing, unsigned scale_exponent = 0);
