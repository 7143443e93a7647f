#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravik::stippler {

// The lower envelope of the parabolas (t - x[i])^2 + h[i] along a row: which
// one is lowest where. Parabolas of one shape cross once at most, so each
// owns one interval, in the order of their x.
class RowEnvelope {
  public:
    // Builds the envelope of n parabolas whose x are sorted, smallest first;
    // of two with the same x the lower stays, of two alike the first.
    void build(const double* x, const double* h, std::size_t n);

    [[nodiscard]] std::size_t pieces() const {
        return owners_.size();
    }
    // The parabola of piece k, and where its interval ends (for the last,
    // infinity). A point exactly at an end belongs to the piece before it.
    [[nodiscard]] std::uint32_t owner(std::size_t k) const {
        return owners_[k];
    }
    [[nodiscard]] double end(std::size_t k) const {
        return ends_[k];
    }

  private:
    std::vector<std::uint32_t> owners_;
    std::vector<double> ends_;
};

}  // namespace dravik::stippler
