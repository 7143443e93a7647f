/*
 * Builds both lines of a circle from one set of field texts; r goes into the progress line alone.
 */
#include "extraction/circle_texts.h"

#include "position_file/coordinate_format.h"

void format_circle_texts(const CircleAttributes& circle, std::int64_t number, CircleTexts& texts) {
    char cx_field[COORDINATE_TEXT_CAPACITY];
    char cy_field[COORDINATE_TEXT_CAPACITY];
    char r_field[COORDINATE_TEXT_CAPACITY];
    // format_coordinate returns the length that bounds each view; the views point into the local
    // buffers above.
    const std::string_view cx(cx_field, format_coordinate(cx_field, circle.cx));
    const std::string_view cy(cy_field, format_coordinate(cy_field, circle.cy));
    const std::string_view r(r_field, format_coordinate(r_field, circle.r));
    texts.progress_length = format_progress_line_from_fields(texts.progress_line, cx, cy, r);
    texts.node_length = format_node_line_from_fields(texts.node_line, number, cx, cy);
}
