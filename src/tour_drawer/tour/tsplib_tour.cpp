/*
 * Reads the tour in one pass: header lines are checked as they come, and at TOUR_SECTION the node
 * numbers are collected and given to visiting_order together with node_count. The first fault ends
 * the reading.
 */
#include "tour_drawer/tour/tsplib_tour.h"

#include "tour_drawer/text/header_line.h"
#include "tour_drawer/text/number_text.h"
#include "tour_drawer/text/text_lines.h"
#include "tour_drawer/tour/node_list.h"

#include <cstdint>
#include <optional>
#include <string>

Outcome<TourOrder> read_tsplib_tour(std::string_view text, std::size_t node_count) {
    TextLines lines(text);
    while (lines.next()) {
        const HeaderField field = header_field(lines.fields());
        const std::string line = "line " + std::to_string(lines.number()) + ": ";
        if (field.key == "TOUR_SECTION") {
            // The same cursor is handed on, so the header lines already passed are not taken for
            // node numbers.
            const Outcome<std::vector<std::int64_t>> numbers = numbers_until_end(lines);
            if (!numbers.ok()) {
                return Outcome<TourOrder>::fault(numbers.fault_message());
            }
            return visiting_order(numbers.value(), node_count);
        }
        // Only a line that is present is compared: a text without TYPE or DIMENSION still reaches
        // its section.
        if (field.key == "TYPE" && field.value != "TOUR") {
            return Outcome<TourOrder>::fault(line + "TYPE is " + field.value + ", not TOUR");
        }
        if (field.key == "DIMENSION") {
            const std::optional<std::int64_t> dimension = integer_of(field.value);
            if (!dimension) {
                return Outcome<TourOrder>::fault(line + quoted_text(field.value) +
                                                 " is not a node count");
            }
            // An empty text means that the dimension fits; this fault goes out without the line
            // number.
            if (std::string fault = other_problem_fault(*dimension, node_count); !fault.empty()) {
                return Outcome<TourOrder>::fault(std::move(fault));
            }
        }
    }
    // Not reached for a text with TOUR_SECTION: read_tour looks for it first.
    return Outcome<TourOrder>::fault("no TOUR_SECTION");
}
