/*
 * Looks up a counter for each note by the kind of its text, lets the note through while that
 * counter is within the limit, and at the end reports each counter's excess.
 */
#include "extraction/xml_reader/notes/limited_notes.h"

#include "extraction/xml_reader/notes/note_kind.h"

namespace {

// "15 more notes of this kind were not shown", "1 more note ... was ...".
std::string more_notes_text(std::uint64_t more, std::string_view of_what) {
    const bool one = more == 1;
    return std::to_string(more) + " more " + (one ? "note" : "notes") + " of " +
           std::string(of_what) + (one ? " was" : " were") + " not shown";
}

}  // namespace

LimitedNotes::LimitedNotes(NoteSink& to, std::string_view drawing_name)
    : to_(to), drawing_name_(drawing_name) {}

void LimitedNotes::note(std::string_view line) {
    Kind& kind = kind_of(note_text(line, drawing_name_));
    // Counting comes before the test, so the 10th note passes and the 11th is held back; with 25
    // seen, finish() reports 15 more.
    if (++kind.seen <= NOTES_OF_A_KIND) {
        to_.note(line);
    }
}

void LimitedNotes::finish() {
    const std::string start = drawing_name_ + ": ";
    for (const Kind& kind : kinds_) {
        if (kind.seen > NOTES_OF_A_KIND) {
            to_.note(start + more_notes_text(kind.seen - NOTES_OF_A_KIND, "this kind") + ": " +
                     kind.first_text);
        }
    }
    if (other_kinds_.seen > NOTES_OF_A_KIND) {
        to_.note(start + more_notes_text(other_kinds_.seen - NOTES_OF_A_KIND, "other kinds"));
    }
}

LimitedNotes::Kind& LimitedNotes::kind_of(std::string_view text) {
    std::string kind = note_kind(text);
    const auto found = kind_index_.find(kind);
    if (found != kind_index_.end()) {
        return kinds_[found->second];
    }
    // Tested only after the lookup fails, so kinds already known keep their own counters once the
    // table is full.
    if (kinds_.size() == KINDS_TELLING_APART) {
        return other_kinds_;
    }
    // The size before push_back is the index the new entry will take.
    kind_index_.emplace(std::move(kind), kinds_.size());
    kinds_.push_back({std::string(text), 0});
    return kinds_.back();
}
