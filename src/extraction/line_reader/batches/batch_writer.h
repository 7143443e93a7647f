#pragma once

#include "extraction/line_reader/batches/batch_scan.h"
#include "extraction/shared/read_end.h"
#include "position_file/buffers/text_sink.h"
#include "position_file/tsplib/position_file.h"

// Writes the scanned batches to the console and the position file, one
// batch at a time in the drawing's order (the helper whose turn it is to
// write), and counts what it has written.
class BatchWriter {
  public:
    BatchWriter(TextSink& console, PositionFile& positions)
        : console_(console), positions_(positions) {}

    // Writes a batch's console text and its numbered node lines. Returns
    // false once the position file has failed.
    bool write(const BatchOutput& output);

    // What the batches written so far have made.
    [[nodiscard]] const CircleCounts& counts() const {
        return counts_;
    }
    [[nodiscard]] const CentreExtent& extent() const {
        return extent_;
    }

    // Their counts for the lost-dots hint, all but those of the places.
    [[nodiscard]] const LineHintCounts& hints() const {
        return hints_;
    }

  private:
    TextSink& console_;
    PositionFile& positions_;
    CircleCounts counts_;
    LineHintCounts hints_;
    CentreExtent extent_;
};
