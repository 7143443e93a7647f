#pragma once

// A signed integer of 128 bits, for products of two coordinate differences
// (each below 2^62 in magnitude) and sums of a few of them. GCC and Clang
// have it on every 64-bit target; __extension__ marks it as theirs.
__extension__ using WideProduct = __int128;
