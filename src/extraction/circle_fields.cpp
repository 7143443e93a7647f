#include "extraction/circle_fields.h"

#include <cstring>

namespace {

// The field of one value: its short field when the scan made one, else the
// value formatted.
std::size_t make_field(char* out, double value, ShortField short_field) {
    if (short_field != 0) {
        std::memcpy(out, &short_field, sizeof short_field);
        return SHORT_FIELD_LENGTH;
    }
    return format_coordinate(out, value);
}

}  // namespace

void format_circle_fields(const CircleAttributes& circle, CircleFields& fields) {
    fields.cx_length = make_field(fields.cx_text, circle.cx, circle.cx_field);
    fields.cy_length = make_field(fields.cy_text, circle.cy, circle.cy_field);
    fields.r_length = make_field(fields.r_text, circle.r, circle.r_field);
}
