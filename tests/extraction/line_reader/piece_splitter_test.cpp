#include "extraction/line_reader/piece_splitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Splits the text, handed in blocks of the given sizes (the last size
// repeats), into its pieces. A piece said to hold no NUL byte must hold none.
std::vector<std::string> split_text(const std::string& text,
                                    const std::vector<std::size_t>& sizes) {
    std::vector<std::string> pieces;
    PieceSplitter splitter;
    auto collect = [&pieces](std::string_view piece, bool may_hold_nul) {
        EXPECT_TRUE(may_hold_nul || piece.find('\0') == std::string_view::npos);
        pieces.emplace_back(piece);
        return true;
    };
    std::size_t offset = 0;
    std::size_t size_index = 0;
    while (offset < text.size()) {
        const std::size_t size = std::min(sizes[size_index], text.size() - offset);
        size_index = std::min(size_index + 1, sizes.size() - 1);
        // A copy, so that the splitter cannot read beyond the block it was given.
        const std::string block = text.substr(offset, size);
        split_block(splitter, block.data(), block.size(), collect);
        offset += size;
    }
    split_last_piece(splitter, collect);
    return pieces;
}

struct SplitCase {
    std::string name;
    std::string text;
    std::vector<std::string> pieces;
};

std::vector<SplitCase> split_cases() {
    const std::string a199(199, 'a');
    const std::string b500(500, 'b');
    return {
        {"empty", "", {}},
        {"lines", "one\ntwo\n\nthree", {"one\n", "two\n", "\n", "three"}},
        {"line of 198", std::string(198, 'a') + "\nz\n", {std::string(198, 'a') + "\n", "z\n"}},
        {"line of 199", a199 + "\nz\n", {a199, "\n", "z\n"}},
        {"line of 200", a199 + "a\n", {a199, "a\n"}},
        {"line of 500",
         b500 + "\n",
         {b500.substr(0, 199), b500.substr(0, 199), b500.substr(0, 102) + "\n"}},
        {"no line feed", b500, {b500.substr(0, 199), b500.substr(0, 199), b500.substr(0, 102)}},
        {"nul bytes are text",
         std::string("a\0b\n\0\n", 6),
         {std::string("a\0b\n", 4), std::string("\0\n", 2)}},
    };
}

TEST(PieceSplitter, CutsAtLineFeedsAnd199Bytes) {
    for (const SplitCase& row : split_cases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(split_text(row.text, {1 << 16}), row.pieces);
    }
}

// No piece may depend on where a block ends: every block size and random
// block sizes give the same pieces as one single block.
TEST(PieceSplitter, PiecesDoNotDependOnBlockEdges) {
    std::mt19937 random(20261222);
    std::string mixed;
    for (int line = 0; line < 60; ++line) {
        mixed += std::string(random() % 450, static_cast<char>('a' + line % 26));
        mixed += '\n';
    }
    std::vector<SplitCase> cases = split_cases();
    cases.push_back({"mixed", mixed, split_text(mixed, {1 << 20})});
    for (const SplitCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (std::size_t size = 1; size <= 420; ++size) {
            SCOPED_TRACE("block size " + std::to_string(size));
            ASSERT_EQ(split_text(row.text, {size}), row.pieces);
        }
        for (int round = 0; round < 50; ++round) {
            std::vector<std::size_t> sizes;
            for (int count = 0; count < 200; ++count) {
                sizes.push_back(1 + random() % 300);
            }
            ASSERT_EQ(split_text(row.text, sizes), row.pieces);
        }
    }
}

}  // namespace
