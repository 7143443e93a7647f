#pragma once

#include <string_view>

// True for the local name of an element that SVG defines (SVG 1.1 and 2,
// their filter, font and animation elements among them), with its case.
bool is_defined_svg_element(std::string_view local_name);
