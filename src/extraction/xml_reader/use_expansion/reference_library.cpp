#include "extraction/xml_reader/use_expansion/reference_library.h"

#include <algorithm>

std::optional<ElementLog::Offset> ReferenceLibrary::record_start(const SvgElement& element,
                                                                 std::uint64_t line,
                                                                 std::uint64_t column) {
    if (!log_.make_room_for_start(element, true)) {
        stop_recording();
        return std::nullopt;
    }
    const ElementLog::Offset at = log_.append_start(element, line, column, true);
    ++open_;
    if (element.value(SvgAttribute::ID)) {
        open_ids_.push_back({open_, at});
    }
    return at;
}

// The records are full: nothing more is recorded. What was recorded to its
// end stays; the elements being recorded never end in the log, and so are
// UNRECORDED.
void ReferenceLibrary::stop_recording() {
    full_ = true;
    kept_end_ = log_.size();
    open_ids_.clear();
    open_ = 0;
}

std::optional<std::string_view> ReferenceLibrary::element_ended() {
    if (open_ == 0) {
        return std::nullopt;
    }
    if (!log_.make_room(ElementLog::END_SIZE)) {
        stop_recording();
        return std::nullopt;
    }
    log_.append_end();
    std::optional<std::string_view> completed;
    if (!open_ids_.empty() && open_ids_.back().depth == open_) {
        const ElementLog::Offset at = open_ids_.back().at;
        log_.set_end(at, log_.size());
        completed = log_.read(at).element.value(SvgAttribute::ID);
        open_ids_.pop_back();
    }
    --open_;
    return completed;
}

ReferenceLibrary::~ReferenceLibrary() {
    XmlMemoryBudget::current().give_back(index_counted_, MemoryHolder::RECORDS);
}

namespace {

// What the index takes for an id of this length: the node of the map, its
// bucket and, for a long id, the string's own block.
std::size_t index_cost(std::size_t id_length) {
    constexpr std::size_t SHORT_STRING = 15;
    constexpr std::size_t NODE =
        sizeof(void*) + sizeof(std::string) + sizeof(ElementLog::Offset) + sizeof(std::size_t);
    constexpr std::size_t BUCKETS = 2 * sizeof(void*);  // with the old array while it grows
    const std::size_t text = id_length > SHORT_STRING ? XmlMemoryBudget::cost_of(id_length + 1) : 0;
    return XmlMemoryBudget::cost_of(NODE) + BUCKETS + text;
}

}  // namespace

// Adds the ids of the entries recorded since the last look-up, in order,
// so that the first element with an id keeps it.
void ReferenceLibrary::index_new_entries() {
    const ElementLog::Offset kept = full_ ? kept_end_ : log_.size();
    for (ElementLog::Offset at = indexed_; at < kept;) {
        const ElementLog::Entry entry = log_.read(at);
        if (entry.has_end) {
            const std::string_view id = *entry.element.value(SvgAttribute::ID);
            const std::size_t cost = index_cost(id.size());
            if (!XmlMemoryBudget::current().take_within_share(cost, MemoryHolder::RECORDS,
                                                              share_)) {
                if (!full_) {
                    stop_recording();
                }
                kept_end_ = std::min(kept_end_, at);  // what is not indexed is given up too
                indexed_ = at;
                return;
            }
            index_counted_ += cost;
            index_.try_emplace(std::string(id), at);
        }
        at = entry.next;
    }
    indexed_ = std::max(indexed_, kept);
}

ReferenceLibrary::Target ReferenceLibrary::find(std::string_view id) {
    index_new_entries();
    const auto entry = index_.find(id);
    if (entry == index_.end() || (full_ && entry->second >= kept_end_)) {
        if (full_) {
            return {Found::UNRECORDED, 0, 0};
        }
        return {waiting_given_up_ ? Found::GIVEN_UP : Found::NOT_YET, 0, 0};
    }
    const ElementLog::Offset begin = entry->second;
    const ElementLog::Offset end = log_.read(begin).end;
    if (end == 0) {
        return {full_ ? Found::UNRECORDED : Found::OPEN, begin, 0};
    }
    return {Found::COMPLETE, begin, end};
}
