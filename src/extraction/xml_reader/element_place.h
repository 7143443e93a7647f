#pragma once

#include <cstdint>

// Where the element being read starts, for notes; asked only when a note is
// written, since finding it costs a walk over the text read since the last.
class ElementPlace {
  public:
    ElementPlace() = default;
    ElementPlace(const ElementPlace&) = delete;
    ElementPlace& operator=(const ElementPlace&) = delete;
    virtual ~ElementPlace() = default;

    [[nodiscard]] virtual std::uint64_t line() const = 0;
    [[nodiscard]] virtual std::uint64_t column() const = 0;  // counted from 1
};

// The place of the element being drawn, whichever that is: the one the
// parser reads, or one that a log holds and playback draws. The collector
// points it at each element it draws, so that a check further on, which
// sees only the circle, can name where it is.
class RelayedPlace final : public ElementPlace {
  public:
    // From now on, tells `place`, which must outlive every question asked
    // before the next call.
    void relay(const ElementPlace& place) {
        place_ = &place;
    }

    [[nodiscard]] std::uint64_t line() const override {
        return place_ == nullptr ? 0 : place_->line();
    }
    [[nodiscard]] std::uint64_t column() const override {
        return place_ == nullptr ? 0 : place_->column();
    }

  private:
    const ElementPlace* place_ = nullptr;
};
