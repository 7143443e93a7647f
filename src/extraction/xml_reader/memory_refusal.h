#pragma once

#include "extraction/xml_reader/xml_memory_budget.h"

#include <cstddef>
#include <cstdint>
#include <string>

// What the XML reader was holding when its memory budget ran out, as the
// refusal tells it.
enum class MemoryHog {
    LONG_TOKEN,    // one value, name, comment or other token far too long
    DEEP_NESTING,  // too many elements open at once
    MANY_NAMES,    // too many distinct names kept (elements, attributes, prefixes, entities)
};

// The elements open at once, and the least that expat holds for them: for
// each, its tag and the buffer of the tag's name, EXPAT_BYTES_PER_OPEN_ELEMENT
// and a byte a character of the name, in the budget's counted bytes
// (measured on expat 2.5: 177 bytes for each <g> of a deep nest). expat keeps
// the tags of elements that have ended for those that follow, so what it
// holds is that of the deepest point so far.
class OpenElements {
  public:
    static constexpr std::size_t EXPAT_BYTES_PER_OPEN_ELEMENT = 128;

    void start(std::size_t name_length);
    void end(std::size_t name_length);

    [[nodiscard]] std::uint64_t deepest() const {
        return deepest_;
    }
    [[nodiscard]] std::size_t expat_bytes() const {
        return most_expat_bytes_;
    }

  private:
    std::uint64_t open_ = 0;
    std::uint64_t deepest_ = 0;
    std::size_t expat_bytes_ = 0;
    std::size_t most_expat_bytes_ = 0;
};

// Tells what took the memory: the open elements when they held at least
// half of what was held and asked for (expat's tags as counted by `open`,
// and the reader's own record of them), else one long thing when blocks
// that each hold one did, else the names that expat keeps.
MemoryHog memory_hog(const MemoryRefusal& refusal, const OpenElements& open);

// The reader's message for a drawing refused by its budget of `limit`
// bytes, such as "the drawing needs more than 33 MiB to parse: its elements
// nest too deep (200000 open at once)".
std::string memory_refusal_message(MemoryHog hog, std::size_t limit, const OpenElements& open);
