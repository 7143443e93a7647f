#pragma once

#include "extraction/xml_reader/xml_memory_budget.h"

#include <cstddef>
#include <string>

// The parts of the XML memory budget that use playback may take, so that
// no drawing makes the process grow past the budget: the records of
// elements with an id, and the events held after a use of an element not
// read yet. Both are counted in the same budget as expat, which keeps
// room for it: with records and held events full, expat still has 15 MiB
// of the 33, enough for a value of about 3 MiB. When the records fill their
// share, dravik stops recording (a use of an element it could not record
// draws nothing, with a note); when the held events fill theirs, it stops
// waiting and draws what it held (a use still waiting draws nothing, with
// a note). Neither refuses the drawing.
struct PlaybackShares {
    std::size_t records = std::size_t{12} * 1024 * 1024;
    std::size_t held = std::size_t{6} * 1024 * 1024;
};

// A share as the notes name it: "12 MiB", or "4096 bytes" when it is not a
// whole number of MiB.
std::string share_text(std::size_t bytes);
