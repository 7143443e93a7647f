#pragma once

#include <string>

// Four nodes as dravik writes them: CR LF line ends, blanks after the count,
// -0.000 for a cy of 0 and EOF with no line end. The tests' small problem:
// node 1 at (0, 0), 2 at (10, 0), 3 at (10, -10), 4 at (0, -10.5), so that
// the drawing's points are (0, 0), (10, 0), (10, 10) and (0, 10.5).
inline const std::string SQUARE_PROBLEM =
    "NAME: output\r\nCOMMENT: TSP art\r\nTYPE: TSP\r\nDIMENSION: 4      \r\n"
    "EDGE_WEIGHT_TYPE: EUC_2D\r\nNODE_COORD_SECTION\r\n"
    "1   0.000  -0.000\r\n2  10.000  -0.000\r\n3  10.000 -10.000\r\n4   0.000 -10.500\r\nEOF";

// The same text with the first occurrence of `from` replaced by `to`.
inline std::string square_problem_with(const std::string& from, const std::string& to) {
    std::string text = SQUARE_PROBLEM;
    text.replace(text.find(from), from.size(), to);
    return text;
}
