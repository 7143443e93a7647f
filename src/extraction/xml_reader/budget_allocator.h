#pragma once

#include "extraction/xml_reader/xml_memory_budget.h"

#include <cstddef>
#include <cstdint>
#include <new>

// A standard allocator whose blocks are counted for HOLDER in the XML
// memory budget in force on this thread (see xml_memory_budget.h), for the
// reader's own memory that grows with the drawing. A request the budget
// refuses throws std::bad_alloc; the reader's callbacks catch it and stop
// the parser, which then reports the drawing as too large.
template <typename T, MemoryHolder HOLDER>
class BudgetAllocator {
  public:
    using value_type = T;

    BudgetAllocator() = default;
    template <typename U>
    explicit BudgetAllocator(const BudgetAllocator<U, HOLDER>& /*other*/) {}

    template <typename U>
    struct rebind {
        using other = BudgetAllocator<U, HOLDER>;
    };

    T* allocate(std::size_t count) {
        if (count > SIZE_MAX / sizeof(T)) {
            throw std::bad_alloc();
        }
        void* const block = XmlMemoryBudget::allocate(count * sizeof(T), HOLDER);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t /*count*/) {
        XmlMemoryBudget::release(block);
    }

    template <typename U>
    bool operator==(const BudgetAllocator<U, HOLDER>& /*other*/) const {
        return true;
    }
};
