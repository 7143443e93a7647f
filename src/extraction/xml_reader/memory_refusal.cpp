/*
 * Keeps a running account of the open elements and, once the memory budget refuses a request, uses
 * it to name what took the memory and to word the message. OpenElements needs a call for every
 * start and end as parsing goes, since its peaks are what the other two functions read.
 */
#include "extraction/xml_reader/memory_refusal.h"

#include <algorithm>
#include <numeric>

namespace {

std::size_t expat_bytes_for(std::size_t name_length) {
    return OpenElements::EXPAT_BYTES_PER_OPEN_ELEMENT + name_length;
}

}  // namespace

void OpenElements::start(std::size_t name_length) {
    ++open_;
    deepest_ = std::max(deepest_, open_);
    expat_bytes_ += expat_bytes_for(name_length);
    most_expat_bytes_ = std::max(most_expat_bytes_, expat_bytes_);
}

// Takes off what start added, so it needs the same name length; the peaks stay as they are.
void OpenElements::end(std::size_t name_length) {
    --open_;
    expat_bytes_ -= expat_bytes_for(name_length);
}

MemoryHog memory_hog(const MemoryRefusal& refusal, const OpenElements& open) {
    // The refused request counts as well: with 30 bytes held and 4 asked for, whole is 34 and the
    // threshold 17.
    const std::size_t whole =
        std::accumulate(refusal.held.begin(), refusal.held.end(), refusal.requested);
    std::size_t nesting =
        refusal.held.at(static_cast<std::size_t>(MemoryHolder::OPEN_ELEMENTS)) + open.expat_bytes();
    if (refusal.requester == MemoryHolder::OPEN_ELEMENTS) {
        nesting += refusal.requested;
    }
    // Tested first, so nesting wins when long blocks reach half too.
    if (nesting >= whole / 2) {
        return MemoryHog::DEEP_NESTING;
    }
    if (refusal.long_blocks >= whole / 2) {
        return MemoryHog::LONG_TOKEN;
    }
    return MemoryHog::MANY_NAMES;
}

std::string memory_refusal_message(MemoryHog hog, std::size_t limit, const OpenElements& open) {
    std::string message = "the drawing needs more than " +
                          std::to_string(limit / (std::size_t{1024} * 1024)) + " MiB to parse: ";
    switch (hog) {
        case MemoryHog::LONG_TOKEN:
            return message + "a value or another single token is too long";
        case MemoryHog::DEEP_NESTING:
            return message + "its elements nest too deep (" + std::to_string(open.deepest()) +
                   " open at once)";
        case MemoryHog::MANY_NAMES:
            return message +
                   "it has too many distinct names (of elements, attributes, namespace prefixes "
                   "or entities), which the parser keeps";
    }
    return message;
}
