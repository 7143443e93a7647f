#pragma once

#include "tour_drawer/problem/point.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Whether a problem looks written by dravik --scale while the drawer was not
// told the factor, so that the length is told in scaled units. A stippled
// drawing's dots stand a few units apart (the example heart's 9.6, dense
// stipples 2 or so); dravik --scale=FACTOR multiplies that by FACTOR. So: a
// problem of at least FEWEST_NODES_FOR_THE_NOTE nodes whose dots, in the
// units the drawer measures in (the file's divided by -s), stand
// SCALED_SPACING or more apart (even_spacing over their box) was scaled,
// and the factor missing is the power of ten that brings that spacing to
// between DRAWN_SPACING_LOW and 10 times that.
constexpr std::size_t FEWEST_NODES_FOR_THE_NOTE = 100;
constexpr double SCALED_SPACING = 1000;
constexpr double DRAWN_SPACING_LOW = 2;

// The factor that -s should have, given `scale` (the -s given): scale times
// the missing power of ten, at most MOST_SCALE; nothing when the problem
// does not look scaled beyond `scale`.
std::optional<std::uint32_t> missing_scale(std::span<const Point> nodes, std::uint32_t scale);

// The note on standard error (without the program's name) for a problem
// that looks scaled: "the dots stand about 9570 units apart (spread evenly
// over their box), as after dravik --scale=1000: the length is in the
// problem's units; -s 1000 tells it, and draws the line, in the drawing's";
// nothing for any other.
std::optional<std::string> scaled_units_note(std::span<const Point> nodes, std::uint32_t scale);
