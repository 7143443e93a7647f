#pragma once

#include "extraction/xml_reader/budget_allocator.h"
#include "extraction/xml_reader/xml_memory_budget.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The failure of the temporary file that holds what the store evicts: it
// could not be made, written or read back. The read of the drawing ends
// with it; nothing is lost silently.
struct SpillFailure {
    int error;              // errno
    std::string directory;  // where the file was to be made
};

// An append-only byte string, addressed by 64-bit offsets, that grows while
// the disk has room: its tail stays in memory in fixed pages, at most
// `memory_bytes` of them as the XML memory budget counts them (and only
// what the budget has room for, but always one); the oldest page goes to an
// unnamed temporary file, written at its own offset, when a new one is
// needed. The file is opened on the first eviction, so a store that fits
// never touches the disk. Bytes are read by copy, since pages move; what
// was read back from the file last is kept in a few pages of cache, so
// that reading forward costs one read of the file a page.
//
// Every call may throw SpillFailure, and append std::bad_alloc when the
// budget has no room for the one page.
class UseStore {
  public:
    using Offset = std::uint64_t;
    static constexpr std::size_t PAGE_SIZE = std::size_t{64} * 1024;
    static constexpr std::size_t CACHE_PAGES = 4;

    // `directory` holds the temporary file; empty: $TMPDIR, else /tmp.
    UseStore(std::size_t memory_bytes, std::string directory);
    UseStore(const UseStore&) = delete;
    UseStore& operator=(const UseStore&) = delete;
    ~UseStore();

    // Appends the bytes at the end.
    void append(std::string_view bytes);
    // Copies `length` bytes from `at`, all appended before, into `into`.
    void read(Offset at, char* into, std::size_t length);
    // Overwrites bytes appended before.
    void write(Offset at, std::string_view bytes);

    // The offset the next byte appended will have.
    [[nodiscard]] Offset size() const {
        return size_;
    }
    // True once a page was written to the file.
    [[nodiscard]] bool spilled() const {
        return file_ >= 0;
    }

  private:
    struct CachedPage {
        Offset page = 0;
        std::uint64_t used = 0;  // the tick of its last use; 0 while empty
        char* bytes = nullptr;
    };

    void new_tail_page();
    void evict_oldest();
    char* cached(Offset page);
    [[nodiscard]] char* take_block(bool must);
    void open_file();
    void write_file(Offset at, const char* bytes, std::size_t length);
    void read_file(Offset at, char* into, std::size_t length);

    std::size_t memory_bytes_;
    std::string directory_;
    std::size_t counted_ = 0;  // what the budget counts for the blocks
    std::vector<char*, BudgetAllocator<char*, MemoryHolder::USE_STORE>> pages_;  // oldest first
    Offset memory_begin_ = 0;  // where the first page in memory starts
    Offset size_ = 0;
    std::vector<CachedPage, BudgetAllocator<CachedPage, MemoryHolder::USE_STORE>> cache_;
    std::uint64_t tick_ = 0;
    int file_ = -1;
};
