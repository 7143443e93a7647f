#pragma once

#include <expat.h>

#include <cstddef>

// The memory that expat may take while it reads one drawing. expat asks for
// every byte through the allocation functions it was created with; these
// count what is held and refuse whatever would go beyond the limit, so that
// a single endless token (a huge attribute value, an entity expanded without
// end) fails with XML_ERROR_NO_MEMORY instead of growing the process.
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

    // The functions to hand to XML_ParserCreate_MM.
    static const XML_Memory_Handling_Suite* suite();

    // True once a request was refused for going beyond the limit.
    [[nodiscard]] bool exceeded() const {
        return exceeded_;
    }
    // The most that was held at any one time, in bytes asked for.
    [[nodiscard]] std::size_t peak() const {
        return peak_;
    }
    [[nodiscard]] std::size_t limit() const {
        return limit_;
    }

    // Counts a request for `size` bytes more, after `released` bytes are
    // given back; false, and nothing counted, when it would exceed the limit.
    bool take(std::size_t size, std::size_t released);
    // Counts a block of `released` bytes as `kept` bytes again, after a
    // resize that failed.
    void restore(std::size_t kept, std::size_t released);
    // Counts bytes given back.
    void give_back(std::size_t size);

    // The budget in force on this thread.
    static XmlMemoryBudget& current();

  private:
    std::size_t limit_;
    std::size_t held_ = 0;
    std::size_t peak_ = 0;
    bool exceeded_ = false;
    XmlMemoryBudget* previous_;
};
