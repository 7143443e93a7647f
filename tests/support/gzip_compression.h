#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes compressed by zlib as gzip writes them, for the tests and fuzzers
// of compressed drawings.

// One gzip member that holds `bytes`, compressed at `level` (0 to 9).
std::string gzip_member(std::string_view bytes, int level = 6);

// One gzip member that holds `block` `times` over, compressed at the
// highest level as it goes, so that no more than the block and the
// compressed bytes are ever held.
std::string gzip_member_of_repeats(std::string_view block, std::size_t times);

// The start of a gzip member whose end never comes: `bytes` compressed
// and flushed to a byte boundary (Z_SYNC_FLUSH), so that all of them can
// be inflated, but no last block and no trailer.
std::string unfinished_gzip_member(std::string_view bytes);
