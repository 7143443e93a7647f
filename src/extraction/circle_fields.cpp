#include "extraction/circle_fields.h"

void format_circle_fields(const CircleAttributes& circle, CircleFields& fields) {
    fields.cx_length = format_coordinate(fields.cx_text, circle.cx);
    fields.cy_length = format_coordinate(fields.cy_text, circle.cy);
    fields.r_length = format_coordinate(fields.r_text, circle.r);
}
