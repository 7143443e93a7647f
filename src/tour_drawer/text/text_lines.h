#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The lines of a text and the fields of each, cut as the tour drawer has
// always cut them (Python's str.splitlines and str.split on ASCII):
//
// - a line ends at a line feed, a carriage return (CR LF together end one
//   line), a vertical tab, a form feed or the bytes 0x1C to 0x1E; a last
//   line without its end is a line too;
// - the fields of a line are separated by any run of those bytes, blanks,
//   tabs and the byte 0x1F.
//
// Lines are numbered from 1, blank ones included, so that a message can
// name the line of the file; the lines that hold no field are skipped.
class TextLines {
  public:
    explicit TextLines(std::string_view text) : text_(text) {}

    // Moves to the next line that holds a field. False at the end of the text.
    bool next();

    // The line's number in the text, from 1.
    [[nodiscard]] std::size_t number() const {
        return line_number_;
    }
    // The line's fields, in order; valid until the next call to next().
    [[nodiscard]] const std::vector<std::string_view>& fields() const {
        return fields_;
    }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t line_number_ = 0;
    std::vector<std::string_view> fields_;
};
