#pragma once

#include "extraction/shared/note_sink.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The XML reader's notes on their way to `to`, so that a drawing with a
// fault repeated on every element does not flood standard error: of each
// kind of note (note_kind.h) the first NOTES_OF_A_KIND pass, unchanged and
// in their order, and the rest are counted; finish() then gives one line
// for each kind that had more, in the order the kinds first came:
// "drawing.svg: 15 more notes of this kind were not shown: TEXT", TEXT
// being the first note of the kind without its place. Once
// KINDS_TELLING_APART kinds are known, the notes of every later kind count
// together as one kind, told as "... notes of other kinds ...", so that
// the texts kept stay few whatever the drawing.
class LimitedNotes final : public NoteSink {
  public:
    static constexpr std::uint64_t NOTES_OF_A_KIND = 10;
    static constexpr std::size_t KINDS_TELLING_APART = 100;

    LimitedNotes(NoteSink& to, std::string_view drawing_name);

    void note(std::string_view line) override;
    // The lines for the notes not shown, once the read has ended.
    void finish();

  private:
    struct Kind {
        std::string first_text;  // empty for the other kinds
        std::uint64_t seen = 0;
    };

    Kind& kind_of(std::string_view text);

    NoteSink& to_;
    std::string drawing_name_;
    std::unordered_map<std::string, std::size_t> kind_index_;  // into kinds_
    std::vector<Kind> kinds_;                                  // in the order they first came
    Kind other_kinds_;
};
