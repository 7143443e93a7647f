#include "extraction/xml_reader/use_expansion/reference_library.h"

bool ReferenceLibrary::is_new_id(const SvgElement& element) const {
    const std::optional<std::string_view> id = element.value(SvgAttribute::ID);
    return id && !ranges_.contains(std::string(*id));
}

ElementLog::Offset ReferenceLibrary::record_start(const SvgElement& element, std::uint64_t line,
                                                  std::uint64_t column) {
    const ElementLog::Offset at = log_.append_start(element, line, column);
    ++open_;
    if (const std::optional<std::string_view> id = element.value(SvgAttribute::ID)) {
        const auto [entry, added] = ranges_.try_emplace(std::string(*id), Range{at, std::nullopt});
        if (added) {
            open_ids_.push_back({open_, &entry->first, &entry->second});
        }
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
        open_ids_.back().range->end = log_.size();
        completed = *open_ids_.back().id;
        open_ids_.pop_back();
    }
    --open_;
    return completed;
}

ReferenceLibrary::Target ReferenceLibrary::find(std::string_view id) const {
    const auto entry = ranges_.find(std::string(id));
    if (entry == ranges_.end()) {
        return {};
    }
    const Range& range = entry->second;
    if (!range.end) {
        return {Found::OPEN, range.begin, 0};
    }
    return {Found::COMPLETE, range.begin, *range.end};
}
