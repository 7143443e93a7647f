#pragma once

#include "extraction/shared/centre_extent.h"
#include "extraction/shared/circle_writing.h"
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
// reach the console and the file. The node line's coordinates may be
// scaled and the progress line left out, as the run's CircleWriting says. The texts go to the
// console and the node lines to the position file, or, when batches of the drawing are scanned side
// by side, to the batch's own console text and node lines (ConsoleText: reserve, commit and write,
// as TextSink has them; NodeLines: write_node_line and write_node_line_from_negated, as
// PositionFile has them).
template <typename ConsoleText, typename NodeLines>
class CircleOutputTo {
  public:
    CircleOutputTo(ConsoleText& console, NodeLines& positions, const CircleWriting& writing = {})
        : console_(console), positions_(positions), writing_(writing) {}

    // Shows the circle and writes its node line. Returns false once the
    // position file has failed: the run must stop.
    bool accept(const CoordinateField& cx, const CoordinateField& cy, const CoordinateField& r) {
        return accept(cx, cy, r, cx, cy);
    }

    // The same with the node line's own fields of cx and cy, the scaled
    // ones, CoordinateFields or ScaledShortFields: the console shows the
    // drawing's values.
    template <typename NodeField>
    bool accept(const CoordinateField& cx, const CoordinateField& cy, const CoordinateField& r,
                const NodeField& node_cx, const NodeField& node_cy) {
        show_progress(cx, cy, r);
        extent_.include(cx, cy);
        ++counts_.positions;
        return positions_.write_node_line(counts_.positions, node_cx, node_cy);
    }

    // The same for a circle given by its values (the XML reader's), of any
    // sign, whose scaled values are finite (see scales_to_finite). A cy
    // that is not negative takes the default reader's way to the node line,
    // so that the same values give the same bytes.
    bool accept_values(double cx, double cy, double r) {
        CoordinateField cx_field;
        CoordinateField cy_field;
        CoordinateField r_field;
        format_field(cx_field, cx);
        format_field(cy_field, cy);
        format_field(r_field, r);
        show_progress(cx_field, cy_field, r_field);
        extent_.include_values(cx, cy);
        ++counts_.positions;
        if (writing_.scale_exponent == 0) {
            return write_node_values(cy, cx_field, cy_field);
        }
        const double factor = scale_factor(writing_);
        CoordinateField node_cx;
        CoordinateField node_cy;
        format_field(node_cx, cx * factor);
        format_field(node_cy, cy * factor);
        return write_node_values(cy * factor, node_cx, node_cy);
    }

    // True when the node line can hold the values scaled: their products
    // with the factor are finite.
    [[nodiscard]] bool scales_to_finite(double cx, double cy) const {
        const double factor = scale_factor(writing_);
        return std::isfinite(cx * factor) && std::isfinite(cy * factor);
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

    // The box of the accepted circles' centres so far, in the drawing's
    // units.
    [[nodiscard]] const CentreExtent& extent() const {
        return extent_;
    }

    // The power of ten that the node lines' coordinates are scaled by.
    [[nodiscard]] unsigned scale_exponent() const {
        return writing_.scale_exponent;
    }

  private:
    void show_progress(const CoordinateField& cx, const CoordinateField& cy,
                       const CoordinateField& r) {
        if (writing_.progress_lines) {
            char* const progress = console_.reserve(PROGRESS_LINE_CAPACITY);
            console_.commit(format_progress_line(progress, cx, cy, r));
        }
    }

    // The node line of values of any sign, from their fields; y is the
    // value of y_field.
    bool write_node_values(double y, const CoordinateField& x_field,
                           const CoordinateField& y_field) {
        if (!std::signbit(y)) {
            return positions_.write_node_line(counts_.positions, x_field, y_field);
        }
        CoordinateField negated_y;
        format_field(negated_y, -y);
        return positions_.write_node_line_from_negated(counts_.positions, x_field, negated_y);
    }

    ConsoleText& console_;
    NodeLines& positions_;
    CircleWriting writing_;
    CircleCounts counts_;
    CentreExtent extent_;
};

using CircleOutput = CircleOutputTo<TextSink, PositionFile>;
