#pragma once

#include <cstddef>

// Under AddressSanitizer the part of a buffer beyond the text it holds is
// marked unreadable, so that a scan that reads past the text shows at once,
// just as if the text had a buffer of exactly its own size. Elsewhere these
// do nothing.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVIK_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(DRAVIK_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
inline void mark_unreadable(const char* start, std::size_t size) {
    ASAN_POISON_MEMORY_REGION(start, size);
}
inline void mark_readable(const char* start, std::size_t size) {
    ASAN_UNPOISON_MEMORY_REGION(start, size);
}
#else
inline void mark_unreadable(const char* /*start*/, std::size_t /*size*/) {}
inline void mark_readable(const char* /*start*/, std::size_t /*size*/) {}
#endif
