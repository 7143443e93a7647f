#pragma once

#include "extraction/circle_queue.h"
#include "extraction/drawing_stream.h"

// The scanning thread's work: reads the open drawing block by block, hands
// the values of every circle piece to the queue in batches, and ends with a
// batch that says how the reading ended. A batch is handed over at least
// once a block, so the writer never waits longer than one read for what has
// been found. Closes the drawing when it is read to its end.
void scan_drawing(DrawingStream& drawing, CircleQueue& queue);
