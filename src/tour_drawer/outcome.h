#pragma once

#include <optional>
#include <string>
#include <utility>

// What a reader of the drawer's files gives back: the value it read, or the
// one line that tells what is wrong with the file (without the program's
// name in front), as the drawer prints it on standard error.
template <typename Value>
class Outcome {
  public:
    // A value read.
    Outcome(Value value) : value_(std::move(value)) {}

    // A fault, told in one line.
    static Outcome fault(std::string message) {
        return Outcome(FaultTag{}, std::move(message));
    }

    [[nodiscard]] bool ok() const {
        return value_.has_value();
    }
    // The value read; only when ok().
    [[nodiscard]] Value& value() {
        return *value_;
    }
    [[nodiscard]] const Value& value() const {
        return *value_;
    }
    // The fault's line; only when !ok().
    [[nodiscard]] const std::string& fault_message() const {
        return fault_;
    }

  private:
    struct FaultTag {};
    Outcome(FaultTag /*fault*/, std::string message) : fault_(std::move(message)) {}

    std::optional<Value> value_;
    std::string fault_;
};
