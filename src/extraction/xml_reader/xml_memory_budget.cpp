/*
 * Counts the XML reader's memory against a limit, block by block, while one drawing is read.
 * Allocation and resizing first ask the budget in force on the thread for a block's cost, and go
 * to malloc or realloc only once it is granted. A header in front of each block keeps its size and
 * holder, so that a later resize or release can take exactly the same cost off the same holder.
 * Budgets on one thread nest: each remembers the one before it and puts it back when it ends, so
 * the last one made must end first.
 */
#include "extraction/xml_reader/xml_memory_budget.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

thread_local XmlMemoryBudget* budget_in_force = nullptr;

// Every block starts with its size and holder, in a header that keeps the
// bytes after it aligned as malloc's are.
constexpr std::size_t HEADER_SIZE = alignof(std::max_align_t);
static_assert(HEADER_SIZE >= sizeof(std::size_t) + 1);

// What malloc adds to a block, and the steps it hands blocks out in.
constexpr std::size_t MALLOC_WORD = sizeof(std::size_t);
constexpr std::size_t MALLOC_STEP = 16;

struct BlockHeader {
    std::size_t size;
    MemoryHolder holder;
};

// Takes the address handed out by finish_block, not malloc's own; only the result may go to
// realloc or free.
char* start_of(void* bytes) {
    return static_cast<char*>(bytes) - HEADER_SIZE;
}

BlockHeader header_of(void* bytes) {
    BlockHeader header{};
    std::memcpy(&header.size, start_of(bytes), sizeof header.size);
    std::uint8_t holder = 0;
    std::memcpy(&holder, start_of(bytes) + sizeof header.size, 1);
    header.holder = static_cast<MemoryHolder>(holder);
    return header;
}

void* finish_block(void* block, std::size_t size, MemoryHolder holder) {
    const auto holder_byte = static_cast<std::uint8_t>(holder);
    std::memcpy(block, &size, sizeof size);
    std::memcpy(static_cast<char*>(block) + sizeof size, &holder_byte, 1);
    return static_cast<char*>(block) + HEADER_SIZE;
}

// Keeps the sums in cost_of and the size passed to malloc from wrapping round to a small number.
bool fits_header(std::size_t size) {
    return size <= SIZE_MAX - HEADER_SIZE - MALLOC_WORD - MALLOC_STEP;
}

void* XMLCALL parser_malloc(std::size_t size) {
    return XmlMemoryBudget::allocate(size, MemoryHolder::PARSER);
}

void* XMLCALL parser_realloc(void* bytes, std::size_t size) {
    if (bytes == nullptr) {
        return parser_malloc(size);
    }
    return XmlMemoryBudget::resize(bytes, size);
}

void XMLCALL parser_free(void* bytes) {
    XmlMemoryBudget::release(bytes);
}

constexpr XML_Memory_Handling_Suite COUNTED_SUITE{parser_malloc, parser_realloc, parser_free};

}  // namespace

XmlMemoryBudget::XmlMemoryBudget(std::size_t limit) : limit_(limit), previous_(budget_in_force) {
    budget_in_force = this;
}

XmlMemoryBudget::~XmlMemoryBudget() {
    budget_in_force = previous_;
}

const XML_Memory_Handling_Suite* XmlMemoryBudget::suite() {
    return &COUNTED_SUITE;
}

// With a header of 16 bytes and a word of 8, a request for 100 bytes makes 124 and is counted as
// 128. A size too big for the sums costs SIZE_MAX, which take refuses under any smaller limit.
std::size_t XmlMemoryBudget::cost_of(std::size_t size) {
    if (!fits_header(size)) {
        return SIZE_MAX;
    }
    const std::size_t held = size + HEADER_SIZE + MALLOC_WORD;
    return (held + MALLOC_STEP - 1) / MALLOC_STEP * MALLOC_STEP;
}

void* XmlMemoryBudget::allocate(std::size_t size, MemoryHolder holder) {
    XmlMemoryBudget& budget = current();
    if (!budget.take(cost_of(size), 0, holder)) {
        return nullptr;
    }
    void* const block = std::malloc(size + HEADER_SIZE);
    if (block == nullptr) {
        // exceeded_ stays false here, which is how too_large tells a failing malloc from a spent
        // budget.
        budget.give_back(cost_of(size), holder);
        return nullptr;
    }
    return finish_block(block, size, holder);
}

void* XmlMemoryBudget::resize(void* bytes, std::size_t size) {
    XmlMemoryBudget& budget = current();
    // Read before realloc, which may free the old block; `bytes` must not be null, and
    // parser_realloc sees to that.
    const BlockHeader old = header_of(bytes);
    if (!budget.take(cost_of(size), cost_of(old.size), old.holder)) {
        return nullptr;
    }
    void* const block = std::realloc(start_of(bytes), size + HEADER_SIZE);
    if (block == nullptr) {
        // The old block stays, as realloc leaves it.
        budget.restore(cost_of(old.size), cost_of(size), old.holder);
        return nullptr;
    }
    return finish_block(block, size, old.holder);
}

void XmlMemoryBudget::release(void* bytes) {
    if (bytes == nullptr) {
        return;
    }
    const BlockHeader header = header_of(bytes);
    current().give_back(cost_of(header.size), header.holder);
    std::free(start_of(bytes));
}

bool XmlMemoryBudget::take(std::size_t size, std::size_t released, MemoryHolder holder) {
    const std::size_t after_release = held_ - released;
    // Subtracting from the limit cannot wrap, since held_ never passes it, whereas adding `size`
    // could. With a limit of 1000, 600 held and 200 released, 500 more fits the 600 left and makes
    // held_ 900.
    if (size > limit_ - after_release) {
        refuse(size, holder);
        return false;
    }
    count(released, holder, false);
    count(size, holder, true);
    peak_ = std::max(peak_, held_);
    return true;
}

bool XmlMemoryBudget::take_if_room(std::size_t size, MemoryHolder holder) {
    if (size > limit_ - held_) {
        return false;
    }
    count(size, holder, true);
    peak_ = std::max(peak_, held_);
    return true;
}

void XmlMemoryBudget::restore(std::size_t kept, std::size_t released, MemoryHolder holder) {
    count(released, holder, false);
    count(kept, holder, true);
}

void XmlMemoryBudget::give_back(std::size_t size, MemoryHolder holder) {
    count(size, holder, false);
}

// Depends only on size, holder and the fixed limit, so a block is classed alike when added and
// when taken off, and held_in_long_blocks_ stays balanced. A limit of 33 MiB makes blocks long
// from 2162688 bytes.
bool XmlMemoryBudget::is_long_block(std::size_t size, MemoryHolder holder) const {
    return size >= limit_ / LONG_BLOCK_PARTS &&
           (holder == MemoryHolder::PARSER || holder == MemoryHolder::TAG_COPY);
}

// Needs a living budget on the calling thread.
XmlMemoryBudget& XmlMemoryBudget::current() {
    return *budget_in_force;
}

void XmlMemoryBudget::count(std::size_t size, MemoryHolder holder, bool adding) {
    const bool long_block = is_long_block(size, holder);
    std::size_t& by_holder = held_by_.at(static_cast<std::size_t>(holder));
    if (adding) {
        held_ += size;
        by_holder += size;
        held_in_long_blocks_ += long_block ? size : 0;
    } else {
        held_ -= size;
        by_holder -= size;
        held_in_long_blocks_ -= long_block ? size : 0;
    }
}

void XmlMemoryBudget::refuse(std::size_t size, MemoryHolder holder) {
    // Only the first refusal is kept, as later ones may come while the parser is already failing.
    // Nothing has been counted yet, so held_by_ leaves out the refused block and, in a resize,
    // still includes the old one.
    if (!exceeded_) {
        refusal_ = MemoryRefusal{size, holder, held_by_,
                                 held_in_long_blocks_ + (is_long_block(size, holder) ? size : 0)};
    }
    exceeded_ = true;
}
