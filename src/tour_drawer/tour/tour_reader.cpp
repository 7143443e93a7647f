/*
 * Picks the reader for a tour by what the text holds and passes each result on as an Outcome.
 * read_tour loads the file and hands its text to read_tour_text, which puts the name before any
 * fault that read_any_form returns. The text is scanned once for section keys; the chosen reader
 * then starts again from its first line.
 */
#include "tour_drawer/tour/tour_reader.h"

#include "tour_drawer/text/header_line.h"
#include "tour_drawer/text/text_file.h"
#include "tour_drawer/text/text_lines.h"
#include "tour_drawer/tour/edge_list.h"
#include "tour_drawer/tour/node_list.h"
#include "tour_drawer/tour/tsplib_tour.h"

#include <cstdint>
#include <vector>

namespace {

// Which of the section keys the lines of a text hold.
struct Sections {
    bool node_coordinates = false;
    bool tour = false;
};

// Scans to the end even after a key is found, so a key that stands below other lines counts too.
Sections sections_of(std::string_view text) {
    Sections sections;
    TextLines lines(text);
    while (lines.next()) {
        sections.node_coordinates |= header_key_is(lines.fields(), "NODE_COORD_SECTION");
        sections.tour |= header_key_is(lines.fields(), "TOUR_SECTION");
    }
    return sections;
}

Outcome<TourOrder> read_plain_list(std::string_view text, std::size_t node_count) {
    TextLines lines(text);
    const Outcome<std::vector<std::int64_t>> numbers = numbers_until_end(lines);
    if (!numbers.ok()) {
        return Outcome<TourOrder>::fault(numbers.fault_message());
    }
    return visiting_order(numbers.value(), node_count);
}

Outcome<TourOrder> read_any_form(std::string_view text, std::size_t node_count) {
    const Sections sections = sections_of(text);
    // Tested before the tour section, so a text with both keys is refused.
    if (sections.node_coordinates) {
        return Outcome<TourOrder>::fault("a problem file, not a tour");
    }
    if (sections.tour) {
        return read_tsplib_tour(text, node_count);
    }
    if (is_edge_list(text)) {
        return read_edge_list(text, node_count);
    }
    return read_plain_list(text, node_count);
}

}  // namespace

Outcome<TourOrder> read_tour_text(std::string_view text, const std::string& name,
                                  std::size_t node_count) {
    Outcome<TourOrder> tour = read_any_form(text, node_count);
    if (!tour.ok()) {
        return Outcome<TourOrder>::fault(name + ": " + tour.fault_message());
    }
    return tour;
}

Outcome<TourOrder> read_tour(const std::string& path, std::size_t node_count) {
    const Outcome<std::string> text = read_text_file(path);
    // This fault is passed on as it is; only faults found in the content get the path put before
    // them here.
    if (!text.ok()) {
        return Outcome<TourOrder>::fault(text.fault_message());
    }
    return read_tour_text(text.value(), path, node_count);
}
