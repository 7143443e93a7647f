#include "extraction/xml_reader/use_expansion/reference_library.h"

ElementLog::Offset ReferenceLibrary::record_start(const SvgElement& element, std::uint64_t line,
                                                  std::uint64_t column) {
    const ElementLog::Offset at = log_.append_start(element, line, column, true);
    ++open_;
    if (element.value(SvgAttribute::ID)) {
        open_ids_.push_back({open_, at});
    }
    return at;
}

std::optional<std::string_view> ReferenceLibrary::element_ended() {
    if (open_ == 0) {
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

// Adds the ids of the entries recorded since the last look-up, in order,
// so that the first element with an id keeps it.
void ReferenceLibrary::index_new_entries() {
    for (ElementLog::Offset at = indexed_; at < log_.size();) {
        const ElementLog::Entry entry = log_.read(at);
        if (entry.has_end) {
            index_.try_emplace(std::string(*entry.element.value(SvgAttribute::ID)), at);
        }
        at = entry.next;
    }
    indexed_ = log_.size();
}

ReferenceLibrary::Target ReferenceLibrary::find(std::string_view id) {
    index_new_entries();
    const auto entry = index_.find(id);
    if (entry == index_.end()) {
        return {};
    }
    const ElementLog::Offset begin = entry->second;
    const ElementLog::Offset end = log_.read(begin).end;
    if (end == 0) {
        return {Found::OPEN, begin, 0};
    }
    return {Found::COMPLETE, begin, end};
}
