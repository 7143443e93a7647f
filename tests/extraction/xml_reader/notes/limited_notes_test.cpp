/*
 * Checks how repeated notes are cut down: note_text takes the place off a line, note_kind makes
 * notes that differ only in their values equal, and LimitedNotes passes the first ten of a kind on
 * to another sink and counts the rest. MemoryNotes stands in for that sink and keeps the lines it
 * gets. The LimitedNotes tests call finish() before they look at those lines, since the counts of
 * what was held back are expected after the notes that passed.
 */
#include "extraction/xml_reader/notes/limited_notes.h"
#include "extraction/xml_reader/notes/note_kind.h"
#include "support/memory_io.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct TextCase {
    std::string line;
    std::string text;
};

// A place is the drawing's name alone, or the name with a line and a column. With only a line, or
// with letters instead of numbers, the whole line is the text, as it is for another drawing's name
// or for a bare name.
TEST(NoteKind, TheTextIsWhatFollowsThePlace) {
    const std::vector<TextCase> cases = {
        {"drawing.svg:12:5: cx=\"x\" is bad", "cx=\"x\" is bad"},
        {"drawing.svg: the circle at (1, 2) is far", "the circle at (1, 2) is far"},
        {"drawing.svg:3: only a line", "drawing.svg:3: only a line"},
        {"drawing.svg:a:b: no place", "drawing.svg:a:b: no place"},
        {"other.svg:1:1: another drawing", "other.svg:1:1: another drawing"},
        {"drawing.svg", "drawing.svg"},
    };
    for (const TextCase& row : cases) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(note_text(row.line, "drawing.svg"), row.text);
    }
    EXPECT_EQ(note_text("a:b:1:2: text", "a:b"), "text");  // a name with colons of its own
}

struct KindCase {
    std::string first;
    std::string second;
    bool same;
};

// The values are the quoted text after an equals sign and the numbers in parentheses. An
// attribute's name and the wording after a value still tell kinds apart, so cx and cy differ, and
// so does a tail such as "or more".
TEST(NoteKind, NotesThatDifferOnlyInTheirValuesAreOneKind) {
    const std::vector<KindCase> cases = {
        {"cx=\"x\" is not a number", "cx=\"50%\" is not a number", true},
        {"cx=\"x\" is not a number", "cy=\"x\" is not a number", false},
        {"href=\"#a\" names no element", "href=\"#b;c\" names no element", true},
        {"the circle at (1e+300, 5) is beyond", "the circle at (-7.5, 6E-301) is beyond", true},
        {"a circle at (1e+300, 5)", "a circle at (1, 5) or more", false},
        {"a=\"1\" b=\"2\" differ", "a=\"3\" b=\"4\" differ", true},
        {"cx=\"x\" is not a number", "cx=\"x\" is not a length", false},
    };
    for (const KindCase& row : cases) {
        SCOPED_TRACE(row.first + " / " + row.second);
        // Only the equality of two kinds is checked, so these rows do not depend on how a kind is
        // written.
        EXPECT_EQ(note_kind(row.first) == note_kind(row.second), row.same);
    }
}

std::string bad_value(int line, int value) {
    return "drawing.svg:" + std::to_string(line) + ":1: cx=\"x" + std::to_string(value) +
           "\" is not a number dravik can place";
}

// The line number stands both in the place and in the quoted value, so a summary's example shows
// which note it was taken from.
std::string bad_transform(int line) {
    return "drawing.svg:" + std::to_string(line) + ":3: transform=\"turn(" + std::to_string(line) +
           ")\" cannot be read";
}

TEST(LimitedNotes, TenOfAKindPassInTheirOrderAndALineCountsTheRest) {
    MemoryNotes to;
    LimitedNotes notes(to, "drawing.svg");
    Lines expected;
    for (int line = 1; line <= 25; ++line) {
        notes.note(bad_value(line, line * 7));
        if (line <= 10) {
            expected.push_back(bad_value(line, line * 7));
        }
    }
    notes.finish();
    expected.emplace_back(
        "drawing.svg: 15 more notes of this kind were not shown: cx=\"x7\" is not a number dravik "
        "can place");
    EXPECT_EQ(to.lines, expected);
}

TEST(LimitedNotes, EachKindKeepsItsOwnTen) {
    MemoryNotes to;
    LimitedNotes notes(to, "drawing.svg");
    Lines expected;
    // Values on odd lines, 12 of them, and transforms on even ones, 11: the
    // tenth of each is on line 19 and 20.
    for (int line = 1; line <= 23; ++line) {
        const std::string note = line % 2 == 1 ? bad_value(line, 0) : bad_transform(line);
        notes.note(note);
        if (line <= 20) {
            expected.push_back(note);
        }
    }
    notes.finish();
    expected.emplace_back(
        "drawing.svg: 2 more notes of this kind were not shown: cx=\"x0\" is not a number dravik "
        "can place");
    expected.emplace_back(
        "drawing.svg: 1 more note of this kind was not shown: transform=\"turn(2)\" cannot be "
        "read");
    EXPECT_EQ(to.lines, expected);
}

// The tenth note is still within the limit: at a count of 10 both kinds are full, all 20 lines
// pass and finish() adds no summary.
TEST(LimitedNotes, TenOrFewerPassAsTheyAre) {
    for (const int count : {0, 1, 10}) {
        SCOPED_TRACE(count);
        MemoryNotes to;
        LimitedNotes notes(to, "drawing.svg");
        Lines given;
        for (int line = 1; line <= count; ++line) {
            given.push_back(bad_value(line, line));
            notes.note(given.back());
            given.push_back(bad_transform(line));
            notes.note(given.back());
        }
        notes.finish();
        EXPECT_EQ(to.lines, given);
    }
}

TEST(LimitedNotes, KindsBeyondTheOnesToldApartShareTheirTen) {
    MemoryNotes to;
    LimitedNotes notes(to, "drawing.svg");
    const std::size_t kinds = LimitedNotes::KINDS_TELLING_APART + 12;
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        // The kinds differ in their number of k's, because a different quoted value would not make
        // a new kind.
        notes.note("drawing.svg: kind " + std::string(kind + 1, 'k'));
    }
    notes.finish();
    // Each kind told apart has its one note passed. The 12 kinds beyond them share one limit: ten
    // pass, two are counted in the single closing line, which gives no example.
    ASSERT_EQ(to.lines.size(), LimitedNotes::KINDS_TELLING_APART + 10 + 1);
    EXPECT_EQ(to.lines.back(), "drawing.svg: 2 more notes of other kinds were not shown");
}

}  // namespace
