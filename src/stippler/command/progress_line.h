#pragma once

#include "stippler/dots/stipple_dots.h"

#include <string>

namespace dravik::stippler {

// The progress line's text, without the carriage return: "dravik-stipple:
// iteration 12 of 50, dots still move 0.314 px, about 3 s left".
std::string progress_text(const StippleProgress& progress);

// The progress line on a terminal: every report rewrites the line in place
// (a carriage return, the text, blanks over the rest of the longer line
// before it); finish() blanks it and returns to its start, so that
// whatever follows is written on a clean line. Writes to the descriptor
// given, which the caller has found to be a terminal.
class ProgressLine final : public ProgressListener {
  public:
    explicit ProgressLine(int descriptor) : descriptor_(descriptor) {}
    void report(const StippleProgress& progress) override;
    void finish();

  private:
    void show(const std::string& text);

    int descriptor_;
    std::size_t shown_length_ = 0;
};

}  // namespace dravik::stippler
