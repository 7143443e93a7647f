#pragma once

#include "tour_drawer/outcome.h"
#include "tour_drawer/tour/tour_order.h"

#include <cstddef>
#include <string_view>

// A TSPLIB tour, as LKH writes it: header lines, TOUR_SECTION, the node
// numbers 1 to N, ended by -1 (and EOF). Of the header, a TYPE must be TOUR
// and a DIMENSION must be node_count; the lines are checked in order up to
// TOUR_SECTION. The text must hold a line whose key is TOUR_SECTION. Faults
// are told without the file's name ("line 1: TYPE is TSP, not TOUR").
Outcome<TourOrder> read_tsplib_tour(std::string_view text, std::size_t node_count);
