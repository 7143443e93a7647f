#pragma once

#include <unistd.h>

// Puts `descriptor` in the place of standard input while the object lives,
// for the tests of the sources that read it.
class StandardInputReplaced {
  public:
    explicit StandardInputReplaced(int descriptor) : saved_(::dup(STDIN_FILENO)) {
        ::dup2(descriptor, STDIN_FILENO);
        ::close(descriptor);
    }
    ~StandardInputReplaced() {
        ::dup2(saved_, STDIN_FILENO);
        ::close(saved_);
    }
    StandardInputReplaced(const StandardInputReplaced&) = delete;
    StandardInputReplaced& operator=(const StandardInputReplaced&) = delete;

  private:
    int saved_;
};
