#pragma once

#include <expat.h>

#include <array>
#include <cstddef>

// Who holds a block of the XML reader's memory.
enum class MemoryHolder {
    PARSER,         // expat: its buffer, its pools of names and values, its open tags
    OPEN_ELEMENTS,  // the reader's own record of the elements open at once
    ENTITY_NAMES,   // the reader's own list of the entities the drawing declares
    TAG_COPY,       // the reader's copy of a start tag, while it looks at it
    USE_STORE,      // the pages of the uses' store in memory (use_expansion/use_store.h)
    USE_INDEX,      // the heads of the uses' index of ids
};
constexpr std::size_t MEMORY_HOLDERS = 6;

// What was held when a request was refused, by holder, in counted bytes.
struct MemoryRefusal {
    std::size_t requested = 0;  // the refused block's cost
    MemoryHolder requester = MemoryHolder::PARSER;
    std::array<std::size_t, MEMORY_HOLDERS> held{};
    // In long blocks of expat and of tag copies, the refused one among them:
    // blocks of a sixteenth of the limit or more, each of which holds one
    // long thing (a token in expat's buffer, a value in its pool).
    std::size_t long_blocks = 0;
};

// The memory that the XML reader may take while it reads one drawing. expat
// asks for every byte through the allocation functions it was created with,
// and the reader's own memory that grows with the drawing comes through
// BudgetAllocator (budget_allocator.h); these count what is held and refuse
// whatever would go beyond the limit, so that a single endless token, deep
// nesting or endless names fail instead of growing the process. A block is
// counted at what the C library's malloc holds for it: the size asked for,
// the size word kept in front of it here, malloc's own word, rounded up to
// malloc's steps of 16 bytes.
//
// expat's allocation functions take no context, so the budget in force is
// the one most recently made on the calling thread; make it before the
// parser and let it end after XML_ParserFree.
class XmlMemoryBudget {
  public:
    explicit XmlMemoryBudget(std::size_t limit);
    XmlMemoryBudget(const XmlMemoryBudget&) = delete;
    XmlMemoryBudget& operator=(const XmlMemoryBudget&) = delete;
    ~XmlMemoryBudget();

    // The functions to hand to XML_ParserCreate_MM, counted for PARSER.
    static const XML_Memory_Handling_Suite* suite();

    // A block of `size` bytes counted for the holder, aligned as malloc's
    // are; nullptr when it would go beyond the limit or malloc fails.
    static void* allocate(std::size_t size, MemoryHolder holder);
    // The block resized as realloc does, for the same holder; nullptr, and
    // the block left as it was, when refused.
    static void* resize(void* bytes, std::size_t size);
    // Gives a block back (nullptr: nothing).
    static void release(void* bytes);
    // What a block of `size` bytes is counted at.
    static std::size_t cost_of(std::size_t size);

    // True once a request was refused for going beyond the limit.
    [[nodiscard]] bool exceeded() const {
        return exceeded_;
    }
    // What was held when the first request was refused.
    [[nodiscard]] const MemoryRefusal& refusal() const {
        return refusal_;
    }
    // The most that was held at any one time, in counted bytes.
    [[nodiscard]] std::size_t peak() const {
        return peak_;
    }
    [[nodiscard]] std::size_t limit() const {
        return limit_;
    }

    // Counts a request for `size` bytes more, for the holder, after
    // `released` bytes of the same holder are given back; false, and
    // nothing counted, when it would exceed the limit.
    bool take(std::size_t size, std::size_t released, MemoryHolder holder = MemoryHolder::PARSER);
    // Counts `size` bytes more for the holder if they fit the limit; false,
    // and nothing counted nor refused, when they do not: for memory that the
    // reader can do without.
    bool take_if_room(std::size_t size, MemoryHolder holder);
    // Counts a block of `released` bytes as `kept` bytes again, after a
    // resize that failed.
    void restore(std::size_t kept, std::size_t released,
                 MemoryHolder holder = MemoryHolder::PARSER);
    // Counts bytes given back.
    void give_back(std::size_t size, MemoryHolder holder = MemoryHolder::PARSER);

    // The budget in force on this thread.
    static XmlMemoryBudget& current();

  private:
    static constexpr std::size_t LONG_BLOCK_PARTS = 16;

    [[nodiscard]] bool is_long_block(std::size_t size, MemoryHolder holder) const;
    void count(std::size_t size, MemoryHolder holder, bool adding);
    void refuse(std::size_t size, MemoryHolder holder);

    std::size_t limit_;
    std::size_t held_ = 0;
    std::size_t peak_ = 0;
    std::array<std::size_t, MEMORY_HOLDERS> held_by_{};
    std::size_t held_in_long_blocks_ = 0;
    bool exceeded_ = false;
    MemoryRefusal refusal_;
    XmlMemoryBudget* previous_;
};
