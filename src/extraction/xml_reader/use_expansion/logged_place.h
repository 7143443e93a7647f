#pragma once

#include "extraction/xml_reader/circle_collector.h"

#include <cstdint>

// An element's place in the drawing as a log kept it.
class LoggedPlace final : public ElementPlace {
  public:
    LoggedPlace(std::uint64_t line, std::uint64_t column) : line_(line), column_(column) {}

    [[nodiscard]] std::uint64_t line() const override {
        return line_;
    }
    [[nodiscard]] std::uint64_t column() const override {
        return column_;
    }

  private:
    std::uint64_t line_;
    std::uint64_t column_;
};
