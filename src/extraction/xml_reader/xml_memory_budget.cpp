#include "extraction/xml_reader/xml_memory_budget.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

thread_local XmlMemoryBudget* budget_in_force = nullptr;

// Every block starts with its size, in a header that keeps the bytes after
// it aligned as malloc's are.
constexpr std::size_t HEADER_SIZE = alignof(std::max_align_t);

std::size_t size_of_block(void* bytes) {
    std::size_t size = 0;
    std::memcpy(&size, static_cast<char*>(bytes) - HEADER_SIZE, sizeof size);
    return size;
}

void* finish_block(void* block, std::size_t size) {
    std::memcpy(block, &size, sizeof size);
    return static_cast<char*>(block) + HEADER_SIZE;
}

void* XMLCALL counted_malloc(std::size_t size) {
    if (!XmlMemoryBudget::current().take(size, 0)) {
        return nullptr;
    }
    void* const block = std::malloc(size + HEADER_SIZE);
    if (block == nullptr) {
        XmlMemoryBudget::current().give_back(size);
        return nullptr;
    }
    return finish_block(block, size);
}

void XMLCALL counted_free(void* bytes) {
    if (bytes == nullptr) {
        return;
    }
    XmlMemoryBudget::current().give_back(size_of_block(bytes));
    std::free(static_cast<char*>(bytes) - HEADER_SIZE);
}

void* XMLCALL counted_realloc(void* bytes, std::size_t size) {
    if (bytes == nullptr) {
        return counted_malloc(size);
    }
    const std::size_t old_size = size_of_block(bytes);
    if (!XmlMemoryBudget::current().take(size, old_size)) {
        return nullptr;
    }
    void* const block = std::realloc(static_cast<char*>(bytes) - HEADER_SIZE, size + HEADER_SIZE);
    if (block == nullptr) {
        // The old block stays, as realloc leaves it.
        XmlMemoryBudget::current().restore(old_size, size);
        return nullptr;
    }
    return finish_block(block, size);
}

constexpr XML_Memory_Handling_Suite COUNTED_SUITE{counted_malloc, counted_realloc, counted_free};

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

bool XmlMemoryBudget::take(std::size_t size, std::size_t released) {
    const std::size_t after_release = held_ - released;
    if (size > limit_ - after_release) {
        exceeded_ = true;
        return false;
    }
    held_ = after_release + size;
    peak_ = std::max(peak_, held_);
    return true;
}

void XmlMemoryBudget::restore(std::size_t kept, std::size_t released) {
    held_ = held_ - released + kept;
}

void XmlMemoryBudget::give_back(std::size_t size) {
    held_ -= size;
}

XmlMemoryBudget& XmlMemoryBudget::current() {
    return *budget_in_force;
}
