/*
 * Writes a number's digits out in full, last digit first, then turns them around: 120 is collected
 * as "021" and kept as "120".
 */
#include "position_file/tsplib/node_numbers.h"

void NodeNumbers::make(std::int64_t number) {
    auto rest = static_cast<std::uint64_t>(number);
    char reversed[20];
    std::size_t count = 0;
    // The body runs once even for 0, which gives the text "0".
    do {
        reversed[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    for (std::size_t index = 0; index < count; ++index) {
        digits_[index] = reversed[count - 1 - index];
    }
    length_ = count;
    number_ = number;
}
