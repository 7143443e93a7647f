#pragma once

#include "extraction/shared/progress_line.h"
#include "extraction/shared/read_end.h"
#include "position_file/buffers/text_sink.h"
#include "position_file/field/coordinate_field.h"
#include "position_file/field/coordinate_format.h"
#include "position_file/tsplib/position_file.h"

#include <cmath>
#include <cstdint>
#include <string_view>

// What becomes of every circle that a reader finds: an accepted circle is
// shown in the progress line and becomes the next node of the position
// file; a circle without a position is reported as an unknown position.
// Every reader hands its circles here, so there is one way for a circle to
// reach the console and the file. The texts go to the console and the node
// lines to the position file, or, when batches of the drawing are scanned
// side by side, to the batch's own console text and node lines
// (ConsoleText: reserve, commit and write, as TextSink has them; NodeLines:
// write_node_line and write_node_line_from_negated, as PositionFile has
// them).
template <typename ConsoleText, typename NodeLines>
class CircleOutputTo {
  public:
    CircleOutputTo(ConsoleText& console, NodeLines& positions)
        : console_(console), positions_(positions) {}

    // Shows the circle and writes its node line. Returns false once the
    // position file has failed: the run must stop.
    bool accept(const CoordinateField& cx, const CoordinateField& cy, const CoordinateField& r) {
        char* const progress = console_.reserve(PROGRESS_LINE_CAPACITY);
        console_.commit(format_progress_line(progress, cx, cy, r));
        ++counts_.positions;
        return positions_.write_node_line(counts_.positions, cx, cy);
    }

    // The same for a circle given by its values (the XML reader's), of any
    // sign. A cy that is not negative takes the default reader's way to the
    // node line, so that the same values give the same bytes.
    bool accept_values(double cx, double cy, double r) {
        CoordinateField cx_field;
        CoordinateField cy_field;
        CoordinateField r_field;
        format_field(cx_field, cx);
        format_field(cy_field, cy);
        format_field(r_field, r);
        if (!std::signbit(cy)) {
            return accept(cx_field, cy_field, r_field);
        }
        char* const progress = console_.reserve(PROGRESS_LINE_CAPACITY);
        console_.commit(format_progress_line(progress, cx_field, cy_field, r_field));
        ++counts_.positions;
        CoordinateField negated_cy;
        format_field(negated_cy, -cy);
        return positions_.write_node_line_from_negated(counts_.positions, cx_field, negated_cy);
    }

    // Reports a circle whose position is not known.
    void report_unknown() {
        console_.write(" unknown position...\n");
        ++counts_.unknown;
    }

    // Counts a circle piece that was cut off its line at the piece limit:
    // the circles beyond the cut on that line are lost.
    void count_cut_piece() {
        ++counts_.cut;
    }

    // What has been made of the circles so far; the last node written has
    // the number counts().positions.
    [[nodiscard]] const CircleCounts& counts() const {
        return counts_;
    }

  private:
    ConsoleText& console_;
    NodeLines& positions_;
    CircleCounts counts_;
};

using CircleOutput = CircleOutputTo<TextSink, PositionFile>;
