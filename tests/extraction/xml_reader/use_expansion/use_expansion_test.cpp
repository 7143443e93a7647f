// The XML reader draws every use in its place: what it refers to, moved by
// the use and its ancestors, in document order, references to elements
// further on included; a reference that cannot be followed gives a note,
// and a reference bomb is refused.

#include "extraction/xml_reader/use_expansion/playback_limits.h"
#include "extraction/xml_reader/use_expansion/use_store.h"
#include "extraction/xml_reader/xml_drawing.h"
#include "extraction/xml_reader/xml_memory_budget.h"
#include "support/memory_io.h"
#include "support/xml_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#ifndef DRAVIK_SLOW_TESTS
#define DRAVIK_SLOW_TESTS 0
#endif

namespace {

// A constant, not an #if around the test, so the slow test is compiled in each build even when it
// is skipped.
constexpr bool SLOW_TESTS = DRAVIK_SLOW_TESTS != 0;

using Events = std::vector<std::string>;

// The body starts on line 3, column 1.
std::string drawing(std::string_view body) {
    // Two line breaks stand before the body; one more would shift the line of each note the cases
    // expect. Both namespaces are declared so that a case can write href or xlink:href.
    return "<?xml version=\"1.0\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n" +
           std::string(body) + "</svg>\n";
}

std::string at(double cx, double cy, double r) {
    return circle_event(cx, cy, r);
}

std::string note(int line, int column, std::string_view text) {
    return "note drawing.svg:" + std::to_string(line) + ":" + std::to_string(column) + ": " +
           std::string(text);
}

// Cuts of the drawing into reads: a held part ends at the same element
// whatever the cut.
const std::vector<std::vector<std::size_t>> CHUNKINGS{{65536}, {1}, {7}, {2, 3, 5, 11, 13, 1}};

struct UseCase {
    std::string_view name;
    std::string body;
    Events events;
};

// Reads the row once for each chunking and compares the whole list of events, so an event that is
// missing, extra or out of order fails. The checks are EXPECT, so one chunking that fails does not
// keep the others from running.
void expect_read_as(const UseCase& row) {
    SCOPED_TRACE(row.name);
    for (const std::vector<std::size_t>& chunking : CHUNKINGS) {
        SCOPED_TRACE("first read of " + std::to_string(chunking.front()) + " bytes");
        const XmlReading reading = read_xml_text(drawing(row.body), chunking);
        EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
        EXPECT_EQ(reading.events, row.events);
    }
}

const std::string DOT = "<defs><circle id=\"d\" cx=\"1\" cy=\"2\" r=\"3\"/></defs>\n";

TEST(UseExpansion, DrawsWhatEachFormOfUseRefersTo) {
    // Transforms apply from the inside out: with scale(2) around translate(10) and x=1, the circle
    // at (1, 2) goes to ((1 + 1 + 10) * 2, 2 * 2) = (24, 4), radius 6. A viewBox is fitted by the
    // smaller scale and centred: 10 by 10 into 20 by 40 gives scale 2 and 10 spare units above, so
    // (5, 5) lands at (10, 20). The use without sizes keeps the symbol's 30 by 30, scale 3, and
    // x=100 gives (115, 15).
    const std::vector<UseCase> cases{
        {"a circle", DOT + "<use href=\"#d\"/>\n", {at(1, 2, 3)}},
        {"x and y",
         DOT + "<use href=\"#d\" x=\"10\" y=\"2mm\"/>\n",
         {at(11, 2 + 2 * 96 / 25.4, 3)}},
        {"xlink:href", DOT + "<use xlink:href=\"#d\" x=\"1\"/>\n", {at(2, 2, 3)}},
        {"href over xlink:href",
         DOT + "<circle id=\"e\" cx=\"7\"/><use xlink:href=\"#e\" href=\"#d\"/>\n",
         {at(7, 0, 0), at(1, 2, 3)}},
        {"href of another namespace is no reference",
         DOT + "<use xmlns:o=\"http://example.org/\" o:href=\"#d\"/>\n",
         {}},
        {"a group with its own transform",
         "<g id=\"g\" transform=\"translate(5)\"><circle cx=\"1\" cy=\"1\" r=\"1\"/></g>\n"
         "<use href=\"#g\" y=\"3\"/>\n",
         {at(6, 1, 1), at(6, 4, 1)}},
        {"the use's transform before its x and y, under its ancestors' transforms",
         DOT + "<g transform=\"scale(2)\"><use href=\"#d\" x=\"1\" transform=\"translate(10)\"/>"
               "</g>\n",
         {at(24, 4, 6)}},
        {"a symbol fitted into the use's width and height",
         "<symbol id=\"s\" viewBox=\"0 0 10 10\" width=\"30\" height=\"30\">"
         "<circle cx=\"5\" cy=\"5\" r=\"1\"/></symbol>\n"
         "<use href=\"#s\" width=\"20\" height=\"40\"/>\n<use href=\"#s\" x=\"100\"/>\n",
         {at(10, 20, 2), at(115, 15, 3)}},
        {"an element inside a symbol, without the symbol's viewport",
         "<symbol id=\"s\" viewBox=\"0 0 10 10\"><circle id=\"c\" cx=\"5\" cy=\"5\" r=\"1\"/>"
         "</symbol>\n<use href=\"#c\"/>\n",
         {at(5, 5, 1)}},
        {"a nested svg, its size replaced by the use's",
         "<svg id=\"n\" x=\"5\" viewBox=\"0 0 1 1\" width=\"2\" height=\"2\">"
         "<circle cx=\"1\" cy=\"1\" r=\"1\"/></svg>\n"
         "<use href=\"#n\" width=\"4\" height=\"4\" x=\"100\"/>\n",
         {at(7, 2, 2), at(109, 4, 4)}},
        {"a use of a use",
         DOT + "<use id=\"u\" href=\"#d\" x=\"1\"/><use href=\"#u\" x=\"10\"/>\n",
         {at(2, 2, 3), at(12, 2, 3)}},
        {"a use inside defs is drawn only where it is used",
         DOT + "<defs><use id=\"u\" href=\"#d\" x=\"5\"/></defs><use href=\"#u\" y=\"5\"/>\n",
         {at(6, 7, 3)}},
        {"elements inside clipPath, mask, pattern and marker",
         "<clipPath><circle id=\"a\" cx=\"1\"/></clipPath><mask><circle id=\"b\" cx=\"2\"/></mask>"
         "<pattern><circle id=\"c\" cx=\"3\"/></pattern><marker><circle id=\"e\" cx=\"4\"/>"
         "</marker>\n<use href=\"#e\"/><use href=\"#c\"/><use href=\"#b\"/><use href=\"#a\"/>\n",
         {at(4, 0, 0), at(3, 0, 0), at(2, 0, 0), at(1, 0, 0)}},
        {"a container that is not drawn, used itself, draws nothing",
         "<defs id=\"all\"><circle cx=\"1\"/></defs><clipPath id=\"p\"><circle cx=\"2\"/>"
         "</clipPath>\n<use href=\"#all\"/><use href=\"#p\"/>\n",
         {}},
        {"the first of two elements with one id",
         "<circle id=\"a\" cx=\"1\"/><circle id=\"a\" cx=\"2\"/>"
         "<use href=\"#a\" x=\"10\"/>\n",
         {at(1, 0, 0), at(2, 0, 0), at(11, 0, 0)}},
        {"the children of a use are not drawn",
         DOT + "<use href=\"#d\"><circle cx=\"50\"/></use>\n",
         {at(1, 2, 3)}},
        {"a use without href draws nothing", "<use x=\"1\"/><circle cx=\"2\"/>\n", {at(2, 0, 0)}},
        {"the use's width and height reach its target alone, not an svg inside it",
         "<defs><g id=\"g\"><svg width=\"10\" height=\"10\" viewBox=\"0 0 1 1\">"
         "<circle cx=\"0.5\" cy=\"0.5\" r=\"0.1\"/></svg></g></defs>\n"
         "<use href=\"#g\" width=\"100\" height=\"100\"/>\n",
         {at(5, 5, 1)}},
    };
    for (const UseCase& row : cases) {
        expect_read_as(row);
    }
}

// A use whose target has not been read yet holds back what follows it until the target is complete
// or the drawing ends without it; then the held events come out in document order.
TEST(UseExpansion, ReferencesToElementsFurtherOnKeepDocumentOrder) {
    // In the second row the use of g also needs h, which g itself uses, so nothing can be drawn
    // before h is read. Then the use gives 2 + 100 and 3 + 100, its sibling 1 + 100, g its own 2
    // and 3, h its 3, and the last circle 4. In the fifth row u starts right where the group a
    // ends, so a range test that took in the end offset would see u as inside a.
    const std::vector<UseCase> cases{
        {"a circle further on",
         "<use href=\"#f\" x=\"1\"/><circle cx=\"9\"/><circle id=\"f\" cx=\"2\"/><circle "
         "cx=\"8\"/>\n",
         {at(3, 0, 0), at(9, 0, 0), at(2, 0, 0), at(8, 0, 0)}},
        {"a group that ends after more references further on",
         "<g transform=\"translate(100)\"><use href=\"#g\"/><circle cx=\"1\"/></g>\n"
         "<g id=\"g\"><circle cx=\"2\"/><use href=\"#h\"/></g><circle id=\"h\" cx=\"3\"/>\n"
         "<circle cx=\"4\"/>\n",
         {at(102, 0, 0), at(103, 0, 0), at(101, 0, 0), at(2, 0, 0), at(3, 0, 0), at(3, 0, 0),
          at(4, 0, 0)}},
        {"a recorded element whose use refers further on",
         "<g id=\"a\"><use href=\"#b\"/></g><use href=\"#a\" x=\"100\"/><circle id=\"b\" "
         "cx=\"1\"/>\n",
         {at(1, 0, 0), at(101, 0, 0), at(1, 0, 0)}},
        {"a symbol further on, inside defs",
         "<use href=\"#s\" width=\"2\" height=\"2\"/>\n"
         "<defs><symbol id=\"s\" viewBox=\"0 0 1 1\"><circle cx=\"1\" cy=\"1\" r=\"1\"/></symbol>"
         "</defs>\n",
         {at(2, 2, 2)}},
        {"a use right after the range of an element its target uses is no cycle",
         "<g id=\"a\"><circle cx=\"1\" cy=\"2\" r=\"1\"/></g><use id=\"u\" href=\"#b\"/>"
         "<defs><g id=\"b\"><use href=\"#a\"/></g></defs>\n",
         {at(1, 2, 1), at(1, 2, 1)}},
        {"uses of the same element further on wait together",
         "<use href=\"#f\"/><use href=\"#f\" x=\"1\"/><use href=\"#e\" x=\"2\"/>"
         "<g><circle id=\"f\" cx=\"10\"/><circle id=\"e\" cx=\"20\"/><circle cx=\"30\"/></g>"
         "\n",
         {at(10, 0, 0), at(11, 0, 0), at(22, 0, 0), at(10, 0, 0), at(20, 0, 0), at(30, 0, 0)}},
        {"a reference that never comes, held to the end",
         "<use href=\"#never\"/><circle cx=\"1\"/>\n",
         {note(3, 1, "href=\"#never\" names no element of the drawing; the use draws nothing"),
          at(1, 0, 0)}},
    };
    for (const UseCase& row : cases) {
        expect_read_as(row);
    }
}

// Two outcomes are kept apart: a use with nothing to follow gives a note and no circle, while a
// use or target without a usable size or place gives a note and an unknown circle.
TEST(UseExpansion, ReferencesThatCannotBeFollowedGiveANoteAndNoNode) {
    const std::string cycle =
        " leads back to an element that holds this use (a reference cycle); the use draws "
        "nothing";
    const std::string outside =
        " does not name an element of this drawing (dravik reads no other file); the use draws "
        "nothing";
    // In the first row the g tag takes 10 characters and the circle 16, so the use is at column
    // 27. A cycle drops just the use that closes it: in the row with two uses, the circle beside
    // that use is still drawn. Notes of a recorded element are given once: c is drawn twice and
    // yields one note and two unknown circles.
    const std::vector<UseCase> cases{
        {"a use inside what it refers to",
         "<g id=\"a\"><circle cx=\"1\"/><use href=\"#a\"/></g>\n",
         {at(1, 0, 0), note(3, 27, "href=\"#a\"" + cycle)}},
        {"the same, found after a hold",
         "<use href=\"#a\" x=\"5\"/><g id=\"a\"><circle cx=\"1\"/><use href=\"#a\"/></g>\n",
         {at(6, 0, 0), note(3, 49, "href=\"#a\"" + cycle), at(1, 0, 0)}},
        {"an element drawn many times gives its notes once",
         "<defs><circle id=\"c\" cx=\"50%\"/><g id=\"g\"><use href=\"#g\"/></g></defs>\n"
         "<use href=\"#c\"/><use href=\"#c\"/><use href=\"#g\"/><use href=\"#g\"/>\n",
         {note(3, 7, "cx=\"50%\" is not a number dravik can place"), "unknown", "unknown",
          note(3, 42, "href=\"#g\"" + cycle)}},
        {"a cycle through two uses",
         "<defs><g id=\"a\"><use href=\"#b\"/></g><g id=\"b\"><use href=\"#a\"/>"
         "<circle cx=\"1\"/></g></defs>\n<use href=\"#a\"/>\n",
         {note(3, 47, "href=\"#a\"" + cycle), at(1, 0, 0)}},
        {"a use of itself",
         "<use id=\"u\" href=\"#u\"/><circle cx=\"1\"/>\n",
         {note(3, 1, "href=\"#u\"" + cycle), at(1, 0, 0)}},
        {"another file",
         DOT + "<use href=\"other.svg#d\"/>\n",
         {note(4, 1, "href=\"other.svg#d\"" + outside)}},
        {"a bare #, an empty value, an XPointer",
         DOT + "<use href=\"#\"/><use href=\"\"/><use href=\"#xpointer(id('d'))\"/>\n",
         {note(4, 1, "href=\"#\"" + outside), note(4, 16, "href=\"\"" + outside),
          note(4, 30, "href=\"#xpointer(id('d'))\"" + outside)}},
        {"a use whose x is not a length",
         DOT + "<use href=\"#d\" x=\"50%\"/>\n",
         {note(4, 1,
               "x=\"50%\" is not a length dravik can place; the circles of this use are unknown "
               "positions"),
          "unknown"}},
        {"a symbol drawn without sizes for its viewBox",
         "<symbol id=\"s\" viewBox=\"0 0 1 1\"><circle/></symbol><use href=\"#s\"/>\n",
         {note(3, 1,
               "a symbol with a viewBox and a width or height that is not a length is not "
               "handled; the circles inside are unknown positions"),
          "unknown"}},
    };
    for (const UseCase& row : cases) {
        expect_read_as(row);
    }
}

// Counts the circles and keeps the notes, for drawings that draw many.
class CountingHandler final : public XmlCircleHandler {
  public:
    bool circle(double /*cx*/, double /*cy*/, double /*r*/) override {
        ++circles;
        return true;
    }
    // Unknown circles are not counted, so a circle that lost its place shows as a count too low.
    bool unknown_circle() override {
        return true;
    }
    void note(std::string_view line) override {
        notes.emplace_back(line);
    }

    std::uint64_t circles = 0;
    std::vector<std::string> notes;
};

// Uses of uses, ten at each of `depth` levels, of `leaf`; the top use
// stands before the definitions when `forward`.
std::string bomb(int depth, std::string_view leaf, bool forward) {
    // The leaf must carry the id l0, since the uses of level 1 refer to it.
    std::string definitions = "<defs>" + std::string(leaf);
    // Each level has ten uses of the one below, so the text grows by ten uses a level while the
    // copies grow tenfold: depth 10 takes 100 uses to ask for 10^10 leaves.
    for (int level = 1; level <= depth; ++level) {
        definitions += "<g id=\"l" + std::to_string(level) + "\">";
        for (int copy = 0; copy < 10; ++copy) {
            definitions += "<use href=\"#l" + std::to_string(level - 1) + "\"/>";
        }
        definitions += "</g>\n";
    }
    definitions += "</defs>\n";
    const std::string top = "<use href=\"#l" + std::to_string(depth) + "\"/>\n";
    // Standing first, the top use names the group that comes last in defs, so it has to wait for
    // all the definitions.
    return drawing(forward ? top + definitions : definitions + top);
}

// Circles drawn through a use, or held and drawn later, leave the reader
// through the same check as those drawn at once: beyond a double, they are
// unknown positions, and the note names the circle's own place.
TEST(UseExpansion, PlayedAndHeldCirclesBeyondADoubleAreUnknown) {
    const std::string beyond =
        "the circle's centre or radius is beyond the numbers dravik can place";
    const std::vector<UseCase> cases{
        {"a use that moves its circle beyond a double",
         DOT + "<use href=\"#d\" x=\"1.7e308\" transform=\"scale(10)\"/>\n",
         {note(3, 7, beyond), "unknown"}},
        {"held after a forward reference, then drawn and played",
         "<use href=\"#g\"/>\n<g id=\"g\" transform=\"translate(1e308)\"><circle cx=\"1.7e308\"/>"
         "<circle cx=\"1\"/></g>\n",
         {note(4, 40, beyond), "unknown", at(1e308, 0, 0), note(4, 40, beyond), "unknown",
          at(1e308, 0, 0)}},
    };
    for (const UseCase& row : cases) {
        expect_read_as(row);
    }
}

TEST(UseExpansion, AReferenceBombIsRefused) {
    struct BombCase {
        std::string_view name;
        std::string drawing;
    };
    // The row of empty groups would draw no circle at all, yet must be refused: the bound counts
    // elements played, whatever they draw.
    const std::vector<BombCase> cases{
        {"circles, ten deep", bomb(10, "<circle id=\"l0\" r=\"1\"/>", false)},
        {"circles, ten deep, used before they are defined",
         bomb(10, "<circle id=\"l0\" r=\"1\"/>", true)},
        {"empty groups", bomb(10, "<g id=\"l0\"/>", false)},
    };
    PlaybackLimits limits;
    limits.played = 100000;  // the shipped bound is met in tests/cli/xml_use_test.cpp
    for (const BombCase& row : cases) {
        SCOPED_TRACE(row.name);
        MemorySource source(row.drawing, {65536});
        CountingHandler handler;
        const XmlOutcome outcome =
            read_xml_drawing(source, "drawing.svg", handler, XML_MEMORY_LIMIT, limits);
        EXPECT_EQ(outcome.status, XmlStatus::TOO_MANY_USED);
        // Not an equality: groups count against the bound too, so fewer circles come out, and none
        // for the empty groups.
        EXPECT_LE(handler.circles, limits.played);
        EXPECT_NE(outcome.message.find("refused as a reference bomb"), std::string::npos)
            << outcome.message;
        EXPECT_NE(outcome.line, 0U);
    }
}

// Below the bound, uses of uses draw every copy.
TEST(UseExpansion, ManyCopiesBelowTheBoundAreAllDrawn) {
    // Depth 5 gives 10^5 = 100000 circles, with 1 + 10 + 100 + 1000 + 10000 = 11111 groups around
    // them, all under the default bound, since no limits are passed.
    const std::string copies = bomb(5, "<circle id=\"l0\" r=\"1\"/>", true);
    MemorySource source(copies, {65536});
    CountingHandler handler;
    const XmlOutcome outcome = read_xml_drawing(source, "drawing.svg", handler);
    EXPECT_EQ(outcome.status, XmlStatus::DONE) << outcome.message;
    EXPECT_EQ(handler.circles, 100000U);
    EXPECT_TRUE(handler.notes.empty());
}

// The bound on elements played, set small: a drawing whose uses play
// exactly that many is drawn whole, one more is refused, at the use that
// went beyond it.
TEST(UseExpansion, TheBoundOnElementsPlayedHoldsToTheElement) {
    // Each use plays the group and its nine circles: ten elements.
    std::string nine;
    for (int i = 0; i < 9; ++i) {
        nine += "<circle cx=\"" + std::to_string(i) + "\"/>";
    }
    const std::string body = "<defs><g id=\"a\">" + nine + "</g></defs>\n" +
                             "<use href=\"#a\"/><use href=\"#a\"/><use href=\"#a\"/>\n";
    struct EdgeCase {
        std::uint64_t limit;
        XmlStatus status;
        std::size_t circles;
    };
    // Three uses of ten elements play 30, so a limit of 30 is just enough. With 29, the first two
    // use up 20 and draw 18 circles; the third plays its group and eight circles, and its ninth
    // circle would be the 30th, so 18 + 8 = 26 circles come out before the refusal.
    for (const EdgeCase& row :
         {EdgeCase{30, XmlStatus::DONE, 27}, EdgeCase{29, XmlStatus::TOO_MANY_USED, 26}}) {
        SCOPED_TRACE(row.limit);
        PlaybackLimits limits;
        limits.played = row.limit;
        const XmlReading reading = read_xml_text(drawing(body), {65536}, XML_MEMORY_LIMIT, limits);
        EXPECT_EQ(reading.outcome.status, row.status);
        EXPECT_EQ(reading.events.size(), row.circles);
        if (row.status == XmlStatus::TOO_MANY_USED) {
            EXPECT_EQ(reading.outcome.message,
                      "its uses would draw more than 29 elements: refused as a reference bomb");
            EXPECT_EQ(reading.outcome.line, 4U);
            EXPECT_EQ(reading.outcome.column, 33U);
        }
    }
}

// A use of itself refers to an element open, not to one further on: it
// holds nothing, so what follows it is drawn before a fault further on
// ends the read.
TEST(UseExpansion, AUseOfItselfHoldsNothing) {
    // The open g is met by an svg end tag, a fault that comes after the circle, so the events show
    // what had been drawn by then.
    const XmlReading reading =
        read_xml_text(drawing("<use id=\"u\" href=\"#u\"/><circle cx=\"1\"/>\n<g></svg>"));
    EXPECT_EQ(reading.outcome.status, XmlStatus::MALFORMED);
    EXPECT_EQ(reading.events,
              (Events{note(3, 1,
                           "href=\"#u\" leads back to an element that holds this use (a reference "
                           "cycle); the use draws nothing"),
                      at(1, 0, 0)}));
}

// `count` circles with ids, each with a long transform so that the store
// fills page after page, at cx = 0, 1, ...
std::string circles_with_ids(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // translate(0 0) moves nothing; the four of them add length alone, so circle i still
        // stands at (i, 0) with radius 0.
        text += "<circle id=\"c" + std::to_string(i) + "\" cx=\"" + std::to_string(i) +
                "\" transform=\"translate(0 0) translate(0 0) translate(0 0) translate(0 0)\"/>\n";
    }
    return text;
}

// Gives the store memory for `pages` pages, counted at what a page costs the budget; `directory`
// is where its temporary file goes.
PlaybackLimits store_of_pages(std::size_t pages, std::string directory = "") {
    PlaybackLimits limits;
    limits.store_memory = pages * XmlMemoryBudget::cost_of(UseStore::PAGE_SIZE);
    limits.directory = std::move(directory);
    return limits;
}

// Records and held events beyond what memory keeps go to the temporary file
// and come back from it: with one page in memory, every use draws what it
// draws with all in memory, in the same order, whatever the reads.
TEST(UseExpansion, WhatMemoryCannotHoldIsDrawnFromTheDisk) {
    // The first use waits for late, which comes after 3000 circles, so all of them are held. It
    // gives 1 event, the circles 3000, late itself 1 and the uses at the end 4, 3006 in all. The
    // uses of c0, c1500 and c2999 ask for records from the start, the middle and the end, so that
    // both old and recent ones are read back.
    const std::string body = "<use href=\"#late\" x=\"0.5\"/>\n" + circles_with_ids(3000) +
                             "<circle id=\"late\" cx=\"-1\"/>\n"
                             "<use href=\"#c0\" y=\"1\"/><use href=\"#c1500\" y=\"1\"/>"
                             "<use href=\"#c2999\" y=\"1\"/><use href=\"#late\" y=\"1\"/>\n";
    const XmlReading in_memory = read_xml_text(drawing(body));
    ASSERT_EQ(in_memory.outcome.status, XmlStatus::DONE) << in_memory.outcome.message;
    // ASSERT, since front() and back() below must not be called on an empty list.
    ASSERT_EQ(in_memory.events.size(), 3006U);
    EXPECT_EQ(in_memory.events.front(), at(-0.5, 0, 0));
    EXPECT_EQ(in_memory.events.back(), at(-1, 1, 0));
    for (const std::vector<std::size_t>& chunking : CHUNKINGS) {
        SCOPED_TRACE("first read of " + std::to_string(chunking.front()) + " bytes");
        const XmlReading spilled =
            read_xml_text(drawing(body), chunking, XML_MEMORY_LIMIT, store_of_pages(1));
        EXPECT_EQ(spilled.outcome.status, XmlStatus::DONE) << spilled.outcome.message;
        EXPECT_EQ(spilled.events, in_memory.events);
    }
}

// A store that must spill and cannot make its file ends the read with a
// message that says why; one that fits its memory never touches the disk.
TEST(UseExpansion, AStoreThatCannotSpillEndsTheRead) {
    const std::string missing = "/nonexistent-directory-of-dravik-tests";
    // 3000 circles with ids need more than one page, so the store has to make its file in the
    // missing directory, and the read ends there.
    const XmlReading failed =
        read_xml_text(drawing(circles_with_ids(3000) + "<use href=\"#c0\"/>\n"), {65536},
                      XML_MEMORY_LIMIT, store_of_pages(1, missing));
    EXPECT_EQ(failed.outcome.status, XmlStatus::SPILL_FAILED);
    EXPECT_EQ(failed.outcome.message,
              "what the drawing's uses need beyond memory could not go to a temporary file in " +
                  missing + ": No such file or directory");
    // Ten circles fit in the one page, so the same missing directory goes unnoticed: ten circles
    // and one use give 11 events.
    const XmlReading fitting =
        read_xml_text(drawing(circles_with_ids(10) + "<use href=\"#c0\"/>\n"), {65536},
                      XML_MEMORY_LIMIT, store_of_pages(1, missing));
    EXPECT_EQ(fitting.outcome.status, XmlStatus::DONE) << fitting.outcome.message;
    EXPECT_EQ(fitting.events.size(), 11U);
}

// The shipped bound, at its edge: a thousand elements a use, as many uses
// as the bound allows, are drawn; one element more is refused.
TEST(UseExpansion, TheShippedBoundHoldsToTheElement) {
    if (!SLOW_TESTS) {
        GTEST_SKIP() << "slow: configure with -DDRAVIK_SLOW_TESTS=ON";
    }
    std::string body = "<defs><g id=\"a\">";
    for (int i = 0; i < 999; ++i) {
        body += "<circle/>";
    }
    // A use of a plays its group and 999 circles, 1000 elements; a use of e plays one empty group,
    // the smallest step beyond the bound.
    body += "</g><g id=\"e\"/></defs>\n";
    // With a remainder, the uses would stop short of the bound and the one element more could
    // still fit under it.
    static_assert(PLAYED_ELEMENT_LIMIT % 1000 == 0);
    for (std::uint64_t use = 0; use < PLAYED_ELEMENT_LIMIT / 1000; ++use) {
        body += "<use href=\"#a\"/>\n";
    }
    for (const bool one_more : {false, true}) {
        SCOPED_TRACE(one_more);
        const std::string text = drawing(body + (one_more ? "<use href=\"#e\"/>\n" : ""));
        MemorySource source(text, {65536});
        CountingHandler handler;
        const XmlOutcome outcome = read_xml_drawing(source, "drawing.svg", handler);
        EXPECT_EQ(outcome.status, one_more ? XmlStatus::TOO_MANY_USED : XmlStatus::DONE);
        // The count is the same in both runs: the refused use stands last and its group holds no
        // circle, so all circles are out by then.
        EXPECT_EQ(handler.circles, PLAYED_ELEMENT_LIMIT / 1000 * 999);
    }
}

}  // namespace
