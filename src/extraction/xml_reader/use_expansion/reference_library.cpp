/*
 * Records elements as they are read and answers look-ups by id, with the chain heads in memory and
 * the links inside the log. element_started and element_ended work as a pair: recording_ holds the
 * depth of recorded elements, and open_ids_ tells which end closes which id. An element's end
 * stays 0 until element_ended sets it, which is how find tells OPEN from COMPLETE. await puts a
 * mark into the same chains and raises awaited_, and the end of the first element with that id
 * lowers it again.
 */
#include "extraction/xml_reader/use_expansion/reference_library.h"

#include <functional>

namespace {

std::size_t hash_of(std::string_view id) {
    return std::hash<std::string_view>{}(id);
}

// Heads are kept as offset plus one, because offset 0 is a valid entry: head 1 means the entry at
// 0, head 0 an empty bucket.
std::optional<ElementLog::Offset> linked_from(std::size_t head) {
    if (head == 0) {
        return std::nullopt;
    }
    return head - 1;
}

}  // namespace

std::size_t& ReferenceLibrary::head_of(std::string_view id) {
    if (heads_.empty()) {
        heads_.resize(BUCKETS);
    }
    return heads_[hash_of(id) % BUCKETS];
}

bool ReferenceLibrary::may_be_awaited(std::string_view id) const {
    // The bucket takes the remainder of the hash and this bit the quotient: hash 655367 gives
    // bucket 7 and bit 5. Bits are never cleared and ids can share one, so only an unset bit is a
    // definite answer.
    const std::size_t bit = (hash_of(id) / BUCKETS) % AWAITED_BITS;
    return (awaited_bits_[bit / 64] & (std::uint64_t{1} << (bit % 64))) != 0;
}

std::optional<ElementLog::Offset> ReferenceLibrary::element_started(const SvgElement& element,
                                                                    const ElementPlace& place,
                                                                    bool holding) {
    const std::optional<std::string_view> id = element.value(SvgAttribute::ID);
    const bool recorded = id || recording_ > 0;
    if (!recorded && !holding) {
        return std::nullopt;
    }
    if (!id) {
        if (recorded) {
            ++recording_;
        }
        return log_.append_start(element, place.line(), place.column(), std::nullopt);
    }
    // Asked before the append below, after which find would meet this very element and answer
    // OPEN. The two cheap tests spare most elements the walk through the log.
    const bool awaited = awaited_ > 0 && may_be_awaited(*id) && find(*id).found == Found::AWAITED;
    std::size_t& head = head_of(*id);
    const Offset at = log_.append_start(element, place.line(), place.column(), linked_from(head));
    head = static_cast<std::size_t>(at) + 1;
    ++recording_;
    open_ids_.push_back({recording_, at, awaited});
    return at;
}

void ReferenceLibrary::element_ended(bool holding) {
    if (recording_ == 0) {
        if (holding) {
            log_.append_end();
        }
        return;
    }
    log_.append_end();
    // An element without an id raises the depth but has no entry in open_ids_: inside an id at
    // depth 1, a child's end at depth 2 matches nothing here.
    if (!open_ids_.empty() && open_ids_.back().depth == recording_) {
        log_.set_end(open_ids_.back().at, log_.size());
        if (open_ids_.back().awaited) {
            --awaited_;
        }
        open_ids_.pop_back();
    }
    --recording_;
}

// Walks the id's bucket from its last entry back: the first element with
// the id is the last one met.
ReferenceLibrary::Target ReferenceLibrary::find(std::string_view id) {
    if (heads_.empty()) {
        return {};
    }
    Target target;
    for (std::optional<Offset> at = linked_from(head_of(id)); at;) {
        const ElementLog::Entry entry = log_.read(*at, buffer_);
        if (entry.key == id) {
            if (entry.kind == ElementLog::EntryKind::AWAITED) {
                if (target.found == Found::NOT_YET) {
                    target.found = Found::AWAITED;
                }
            } else {
                // Overwrites what a later entry gave, so the earliest element with the id remains
                // when the chain ends.
                target = {entry.end == 0 ? Found::OPEN : Found::COMPLETE, *at, entry.end};
            }
        }
        at = entry.linked;
    }
    return target;
}

void ReferenceLibrary::await(std::string_view id) {
    std::size_t& head = head_of(id);
    head = static_cast<std::size_t>(log_.append_awaited(id, linked_from(head))) + 1;
    const std::size_t bit = (hash_of(id) / BUCKETS) % AWAITED_BITS;
    awaited_bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    ++awaited_;
}
