#include "extraction/xml_reader/use_expansion/use_store.h"

#include "position_file/replacement/unnamed_temporary_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr UseStore::Offset PAGE = UseStore::PAGE_SIZE;

std::size_t page_cost() {
    return XmlMemoryBudget::cost_of(UseStore::PAGE_SIZE);
}

// Moves `length` bytes at `at` of the file by `transfer` (pread or pwrite),
// part after part; `short_error` is the errno of a transfer that moves
// nothing.
template <typename Byte, typename Transfer>
void whole_transfer(UseStore::Offset at, Byte* bytes, std::size_t length, int short_error,
                    const std::string& directory, Transfer transfer) {
    while (length > 0) {
        const ssize_t moved = transfer(bytes, length, static_cast<off_t>(at));
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved <= 0) {
            throw SpillFailure{moved < 0 ? errno : short_error, directory};
        }
        at += static_cast<UseStore::Offset>(moved);
        bytes += moved;
        length -= static_cast<std::size_t>(moved);
    }
}

}  // namespace

UseStore::UseStore(std::size_t memory_bytes, std::string directory)
    : memory_bytes_(memory_bytes), directory_(std::move(directory)) {}

UseStore::~UseStore() {
    for (char* const page : pages_) {
        std::free(page);
    }
    for (const CachedPage& page : cache_) {
        std::free(page.bytes);
    }
    XmlMemoryBudget::current().give_back(counted_, MemoryHolder::USE_STORE);
    if (file_ >= 0) {
        ::close(file_);
    }
}

void UseStore::append(std::string_view bytes) {
    while (!bytes.empty()) {
        if (size_ == memory_begin_ + pages_.size() * PAGE) {
            new_tail_page();
        }
        const std::size_t in_page = size_ % PAGE;
        const std::size_t length = std::min<std::size_t>(bytes.size(), PAGE - in_page);
        std::memcpy(pages_.back() + in_page, bytes.data(), length);
        size_ += length;
        bytes.remove_prefix(length);
    }
}

void UseStore::read(Offset at, char* into, std::size_t length) {
    while (length > 0) {
        const std::size_t in_page = at % PAGE;
        const std::size_t part = std::min<std::size_t>(length, PAGE - in_page);
        const char* const page =
            at >= memory_begin_ ? pages_[(at - memory_begin_) / PAGE] : cached(at / PAGE);
        std::memcpy(into, page + in_page, part);
        at += part;
        into += part;
        length -= part;
    }
}

void UseStore::write(Offset at, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t in_page = at % PAGE;
        const std::size_t part = std::min<std::size_t>(bytes.size(), PAGE - in_page);
        if (at >= memory_begin_) {
            std::memcpy(pages_[(at - memory_begin_) / PAGE] + in_page, bytes.data(), part);
        } else {
            write_file(at, bytes.data(), part);
            for (const CachedPage& page : cache_) {
                if (page.used != 0 && page.page == at / PAGE) {
                    std::memcpy(page.bytes + in_page, bytes.data(), part);
                }
            }
        }
        at += part;
        bytes.remove_prefix(part);
    }
}

// A page for the bytes that follow: a new block while the store's memory
// and the budget have room for it, else the block of the oldest page, which
// goes to the file.
void UseStore::new_tail_page() {
    if (pages_.empty() || (pages_.size() + 1) * page_cost() <= memory_bytes_) {
        if (char* const block = take_block(pages_.empty())) {
            pages_.push_back(block);
            return;
        }
    }
    evict_oldest();
}

// The oldest page in memory is written to the file at its offset, and its
// block becomes the new tail page.
void UseStore::evict_oldest() {
    char* const oldest = pages_.front();
    write_file(memory_begin_, oldest, PAGE_SIZE);
    std::rotate(pages_.begin(), pages_.begin() + 1, pages_.end());
    memory_begin_ += PAGE;
}

// A block of a page counted in the budget; nullptr when the budget has no
// room for it, unless `must`, which throws std::bad_alloc instead.
char* UseStore::take_block(bool must) {
    XmlMemoryBudget& budget = XmlMemoryBudget::current();
    const bool counted = must ? budget.take(page_cost(), 0, MemoryHolder::USE_STORE)
                              : budget.take_if_room(page_cost(), MemoryHolder::USE_STORE);
    if (!counted) {
        if (must) {
            throw std::bad_alloc();
        }
        return nullptr;
    }
    auto* const block = static_cast<char*>(std::malloc(PAGE_SIZE));
    if (block == nullptr) {
        budget.give_back(page_cost(), MemoryHolder::USE_STORE);
        throw std::bad_alloc();
    }
    counted_ += page_cost();
    return block;
}

// The bytes of an evicted page, from the cache or read into it in the place
// of the page used longest ago.
char* UseStore::cached(Offset page) {
    ++tick_;
    for (CachedPage& kept : cache_) {
        if (kept.used != 0 && kept.page == page) {
            kept.used = tick_;
            return kept.bytes;
        }
    }
    if (cache_.size() < CACHE_PAGES) {
        cache_.push_back({page, 0, take_block(true)});
    }
    CachedPage& oldest =
        *std::min_element(cache_.begin(), cache_.end(),
                          [](const CachedPage& a, const CachedPage& b) { return a.used < b.used; });
    oldest.used = 0;  // empty while it is read, should the read fail
    read_file(page * PAGE, oldest.bytes, PAGE_SIZE);
    oldest.page = page;
    oldest.used = tick_;
    return oldest.bytes;
}

void UseStore::open_file() {
    if (directory_.empty()) {
        directory_ = temporary_files_directory();
    }
    const UnnamedFile file = open_unnamed_temporary_file(directory_);
    if (file.descriptor < 0) {
        throw SpillFailure{file.error, directory_};
    }
    file_ = file.descriptor;
}

void UseStore::write_file(Offset at, const char* bytes, std::size_t length) {
    if (file_ < 0) {
        open_file();
    }
    whole_transfer(at, bytes, length, ENOSPC, directory_,
                   [this](const char* part, std::size_t size, off_t where) {
                       return ::pwrite(file_, part, size, where);
                   });
}

void UseStore::read_file(Offset at, char* into, std::size_t length) {
    whole_transfer(at, into, length, EIO, directory_,
                   [this](char* part, std::size_t size, off_t where) {
                       return ::pread(file_, part, size, where);
                   });
}
