// The word and vector tricks of byte_words.h and short_number.h against
// plain loops over the same bytes: random words and texts with the bytes
// that matter (the wanted byte, its neighbours, digits, points, 0x80 and up)
// at every position.

#include "extraction/line_reader/byte_words.h"
#include "extraction/line_reader/short_number.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace {

// Bytes close to the ones the tricks test for, where a carry or a borrow
// between bytes would show.
constexpr std::array<char, 14> INTERESTING = {'=', '<',  '>',    '0',    '9',    '/',    ':',
                                              '.', '\0', '\x01', '\x7f', '\x80', '\xbd', '\xff'};

// A random word whose bytes are mostly interesting ones.
std::string random_bytes(std::mt19937_64& generator, std::size_t count) {
    std::string bytes(count, ' ');
    for (char& byte : bytes) {
        const auto pick = generator();
        byte = pick % 3 == 0 ? static_cast<char>(pick >> 8)
                             : INTERESTING[(pick >> 8) % INTERESTING.size()];
    }
    return bytes;
}

// The mask a plain loop gives: the top bit of every byte that passes.
template <typename Test>
std::uint64_t plain_marks(const std::string& bytes, Test passes) {
    std::uint64_t marks = 0;
    for (std::size_t index = 0; index < WORD_BYTES; ++index) {
        if (passes(bytes[index])) {
            marks |= std::uint64_t{0x80} << (8 * index);
        }
    }
    return marks;
}

TEST(ByteWords, WordMasksAsPlainLoops) {
    std::mt19937_64 generator(7);
    for (int round = 0; round < 200'000; ++round) {
        const std::string bytes = random_bytes(generator, WORD_BYTES);
        const std::uint64_t word = load_word(bytes.data());
        const std::uint64_t equals = bytes_equal_to(word, '=');
        ASSERT_EQ(equals, plain_marks(bytes, [](char byte) { return byte == '='; }));
        const std::uint64_t non_digits = non_digit_bytes(word);
        ASSERT_EQ(non_digits,
                  plain_marks(bytes, [](char byte) { return byte < '0' || byte > '9'; }));
        // The first marked byte, and the first after byte 0 (8 for none).
        std::size_t first = 0;
        while (first < WORD_BYTES && ((non_digits >> (8 * first)) & 0x80) == 0) {
            ++first;
        }
        ASSERT_EQ(first_marked_byte(non_digits), first);
        const std::uint64_t after_first = non_digits & ~std::uint64_t{0x80};
        std::size_t next = 1;
        while (next < WORD_BYTES && ((after_first >> (8 * next)) & 0x80) == 0) {
            ++next;
        }
        ASSERT_EQ(first_marked_byte_or_end(after_first), next);
    }
}

TEST(ByteWords, FindAndMarkAsPlainLoops) {
    std::mt19937_64 generator(11);
    for (int round = 0; round < 20'000; ++round) {
        const std::size_t length = generator() % 100;
        const std::string text = random_bytes(generator, length);
        const std::size_t from = length == 0 ? 0 : generator() % (length + 1);
        const std::size_t to = from + (length == from ? 0 : generator() % (length - from + 1));
        std::size_t plain = from;
        while (plain < to && text[plain] != '=') {
            ++plain;
        }
        ASSERT_EQ(find_byte(text.data(), from, to, length, '='), plain) << "length " << length;
        const std::size_t count = length < MARK_WINDOW_SIZE ? length : MARK_WINDOW_SIZE;
        std::uint64_t marks = 0;
        for (std::size_t index = 0; index < count; ++index) {
            marks |= std::uint64_t{text[index] == '='} << index;
        }
        ASSERT_EQ(mark_bytes(text.data(), count, '='), marks);
    }
}

}  // namespace
