#pragma once

#include <sys/types.h>

#include <cstddef>

// Whole reads and writes on a file descriptor: short and interrupted calls
// are retried, and write_all waits on a descriptor that is non-blocking
// until it takes bytes again. Each returns 0, or the errno of the failure
// (EIO for a file that ends before `size` bytes could be read).

int write_all(int descriptor, const char* bytes, std::size_t size);
int write_all_at(int descriptor, const char* bytes, std::size_t size, off_t offset);
int read_all_at(int descriptor, char* bytes, std::size_t size, off_t offset);
