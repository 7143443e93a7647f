#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The decimal texts of node numbers, for one writer of node lines. Node
// numbers come one after the other, so the text of the last one is kept and
// the next is made by adding one to its digits, as an odometer does; any
// other number is written out in full. Each writer keeps its own: the
// position file for the lines it formats, and each batch's node lines for
// the lines its helper thread numbers.
class NodeNumbers {
  public:
    // Room write() needs at `out`: the longest number's digits, and the bytes
    // after them that it writes too.
    static constexpr std::size_t CAPACITY = 24;

    // Writes `number`, which is never negative, in decimal and returns the
    // end of its digits. CAPACITY bytes are written: those beyond the digits
    // are left for the text that follows to overwrite.
    char* write(char* out, std::int64_t number) {
        if (number > 0 && number - 1 == number_) {
            advance();
        } else if (number != number_) {
            make(number);
        }
        std::memcpy(out, digits_.data(), digits_.size());
        return out + length_;
    }

  private:
    // Turns the kept text into that of the next number.
    void advance() {
        std::size_t index = length_;
        while (index > 0 && digits_[index - 1] == '9') {
            digits_[--index] = '0';
        }
        if (index > 0) {
            ++digits_[index - 1];
        } else {
            // All nines: one digit more, a one followed by the zeros.
            digits_[length_++] = '0';
            digits_[0] = '1';
        }
        ++number_;
    }

    // Makes the text of `number` in full.
    void make(std::int64_t number);

    std::int64_t number_ = -1;             // the number whose text is kept; none yet
    std::array<char, CAPACITY> digits_{};  // its text, from digits_[0]; the rest unused
    std::size_t length_ = 0;
};
