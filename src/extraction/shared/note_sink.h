#pragma once

#include <string_view>

// Where the readers' notes go: lines for the user that are not console texts
// (a value that cannot be placed, a layout that is not handled). The front
// end writes them to standard error.
class NoteSink {
  public:
    NoteSink() = default;
    NoteSink(const NoteSink&) = delete;
    NoteSink& operator=(const NoteSink&) = delete;
    virtual ~NoteSink() = default;

    // One note, without its line end.
    virtual void note(std::string_view line) = 0;
};
