#pragma once

#include <cstdint>
#include <string>

// Numbers of the drawing, held as whole thousandths of its unit.

// A coordinate of the problem file (thousandths of the file's unit) in
// thousandths of the drawing's unit: divided by the problem's scale,
// rounded to the nearest thousandth, ties to the even one. Exact.
std::int64_t drawn_thousandths(std::int64_t file_thousandths, std::uint32_t scale);

// Appends `thousandths` / 1000 with three decimals, as printf's "%.3f"
// writes it ("-10.000", "0.062"); zero is "0.000".
void append_thousandths(std::string& text, std::int64_t thousandths);
