/*
 * Checks how the XML reader refuses a drawing: text that is not well-formed, entity bombs,
 * external entities, input beyond the memory limit and a source that fails. The reader tests make
 * a drawing, run it through read_xml_text or read_xml_drawing, and compare the status with the
 * message, the position or the circle events handed on before the stop. Smaller or harmless
 * drawings next to the refused ones guard against limits that bite too early. The last two tests
 * drive XmlMemoryBudget directly, first with plain numbers, then through static allocation calls
 * that count against the budget alive at that moment.
 */
#include "extraction/xml_reader/xml_drawing.h"
#include "extraction/xml_reader/xml_memory_budget.h"
#include "support/endless_source.h"
#include "support/memory_io.h"
#include "support/xml_reading.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// One row: a drawing and the refusal it must give. Line and column both count from 1, so a fault
// at the very start is 1, 1.
struct MalformedCase {
    std::string_view name;
    std::string drawing;
    std::string_view message;  // expat's
    std::uint64_t line;
    std::uint64_t column;
};

TEST(XmlRefusal, DrawingsThatAreNotWellFormedAreRefusedWithWhereAndWhy) {
    // Columns point at the offending piece. In "  </svg>" the mismatched name starts at column 5,
    // after two spaces and "</"; the second cx starts at column 21, after 5 characters of <svg>,
    // 14 of the tag with its first attribute, and a space. A token cut off by the end of the file
    // is reported where it starts. The NUL row passes the length 12, since a string built from the
    // bare literal would end at the NUL.
    const std::vector<MalformedCase> cases{
        {"an unclosed tag", "<svg>\n<circle cx=\"1\"\n</svg>", "not well-formed (invalid token)", 3,
         1},
        {"mismatched tags", "<svg>\n  <g>\n  </svg>", "mismatched tag", 3, 5},
        {"a truncated file", "<svg>\n<circle cx=\"1\" cy=\"2\" r=\"3\"/>\n<circle cx=\"1",
         "unclosed token", 3, 1},
        {"no end tag", "<svg>\n<circle cx=\"1\"/>\n", "no element found", 3, 1},
        {"an empty file", "", "no element found", 1, 1},
        {"two roots", "<svg/>\n<svg/>", "junk after document element", 2, 1},
        {"text before the root", "circles\n<svg/>", "syntax error", 1, 1},
        {"an undefined entity", "<svg>\n<circle cx=\"&ten;\"/></svg>", "undefined entity", 2, 1},
        {"a repeated attribute", "<svg><circle cx=\"1\" cx=\"2\"/></svg>", "duplicate attribute", 1,
         21},
        {"a NUL byte", std::string("<svg>\0</svg>", 12), "not well-formed (invalid token)", 1, 6},
    };
    for (const MalformedCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The first size takes each of these drawings in one piece; 1 and 3 split tags and names
        // across reads. Message and position must come out the same, so neither may depend on
        // where a chunk ends.
        for (const std::size_t chunk : {std::size_t{65536}, std::size_t{1}, std::size_t{3}}) {
            const XmlReading reading = read_xml_text(row.drawing, {chunk});
            EXPECT_EQ(reading.outcome.status, XmlStatus::MALFORMED);
            EXPECT_EQ(reading.outcome.message, row.message);
            EXPECT_EQ(reading.outcome.line, row.line);
            EXPECT_EQ(reading.outcome.column, row.column);
        }
    }
}

TEST(XmlRefusal, CirclesBeforeTheFaultAreHandedOnFirst) {
    // The fault is </svg> while <g> is still open. The circle before it is already complete, so
    // its event stays even though the drawing as a whole is refused; its missing cy and r count as
    // 0.
    const XmlReading reading = read_xml_text("<svg><circle cx=\"1\"/><g></svg>");
    EXPECT_EQ(reading.outcome.status, XmlStatus::MALFORMED);
    EXPECT_EQ(reading.events, Events{circle_event(1, 0, 0)});
}

// Ten levels of ten references each: 10^10 copies of "lol" if expanded.
std::string billion_laughs(std::string_view use) {
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY lol0 \"lol\">\n";
    // Each pass declares an entity as ten references to the one before: lol1 stands for 10 copies
    // of "lol", lol2 for 100. The text itself grows only by about a hundred bytes a level.
    for (int level = 1; level < 10; ++level) {
        text += "<!ENTITY lol" + std::to_string(level) + " \"";
        for (int copy = 0; copy < 10; ++copy) {
            text += "&lol" + std::to_string(level - 1) + ";";
        }
        text += "\">\n";
    }
    // The circle comes after the use, so an event from it would show that parsing went on past the
    // bomb.
    return text + "]>\n<svg>" + std::string(use) + "<circle cx=\"1\"/></svg>\n";
}

TEST(XmlRefusal, EntityBombsAreStoppedByExpat) {
    // The bomb is set off once in an element's text and once in an attribute value, as both places
    // expand entities.
    for (const std::string_view use : {"<desc>&lol9;</desc>", "<circle cx=\"&lol9;\"/>"}) {
        SCOPED_TRACE(use);
        const XmlReading reading = read_xml_text(billion_laughs(use));
        EXPECT_EQ(reading.outcome.status, XmlStatus::MALFORMED);
        EXPECT_NE(reading.outcome.message.find("amplification"), std::string::npos)
            << reading.outcome.message;
        EXPECT_TRUE(reading.events.empty());
    }
}

TEST(XmlRefusal, ExternalEntitiesAreNeverLoaded) {
    const std::string circle = "<circle cx=\"1\"/>";
    // In text, the refusal is worded by the reader and names the entity's address. In an attribute
    // value, below, expat itself refuses, with its own message. The circle follows the reference
    // here, so the empty event list shows that parsing stopped there.
    const XmlReading in_text = read_xml_text(
        "<!DOCTYPE svg [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n<svg>&secret;" + circle +
        "</svg>");
    EXPECT_EQ(in_text.outcome.status, XmlStatus::MALFORMED);
    EXPECT_EQ(in_text.outcome.message,
              "the drawing refers to the external entity \"file:///etc/passwd\", which dravik "
              "does not load");
    EXPECT_TRUE(in_text.events.empty());

    const XmlReading in_value = read_xml_text(
        "<!DOCTYPE svg [<!ENTITY secret SYSTEM \"/etc/passwd\">]>\n<svg><circle cx=\"&secret;\"/>"
        "</svg>");
    EXPECT_EQ(in_value.outcome.status, XmlStatus::MALFORMED);
    EXPECT_EQ(in_value.outcome.message, "reference to external entity in attribute");
    EXPECT_TRUE(in_value.events.empty());

    // An external DTD or parameter entity is not read: /etc/passwd would be
    // no DTD at all.
    for (const std::string& start :
         {std::string("<!DOCTYPE svg SYSTEM \"file:///etc/passwd\">\n"),
          std::string("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                      "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"),
          std::string("<!DOCTYPE svg [<!ENTITY % p SYSTEM \"/etc/passwd\"> %p;]>\n")}) {
        SCOPED_TRACE(start);
        const XmlReading reading = read_xml_text(start + "<svg>" + circle + "</svg>");
        EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
        EXPECT_EQ(reading.events, Events{circle_event(1, 0, 0)});
    }
}

TEST(XmlRefusal, AnEndlessTokenStopsAtTheMemoryLimit) {
    constexpr std::size_t MEBIBYTE = std::size_t{1} << 20;
    // Each start leaves a different token open: an attribute value, a comment, an element name and
    // an attribute name. The letter 'a' can close none of them, so only the memory limit can end
    // the read.
    const std::vector<std::string_view> starts{"<svg><circle cx=\"", "<svg><!-- ", "<svg><c",
                                               "<svg><circle "};
    for (const std::string_view start : starts) {
        SCOPED_TRACE(start);
        EndlessSource source(start, 'a');
        Events events;
        RecordingHandler handler(events);
        const XmlOutcome outcome = read_xml_drawing(source, "drawing.svg", handler, MEBIBYTE);
        EXPECT_EQ(outcome.status, XmlStatus::TOO_LARGE);
        EXPECT_EQ(outcome.message,
                  "the drawing needs more than 1 MiB to parse: a value or another single token is "
                  "too long");
        // The reader has to stop soon after the limit, not merely report it: at most 65536 bytes
        // beyond it may have been read.
        EXPECT_LE(source.bytes_read(), MEBIBYTE + 65536);
    }
}

TEST(XmlRefusal, TheDefaultLimitHoldsTooAndLetsLongValuesThrough) {
    EndlessSource endless("<svg><path d=\"", '1');
    Events events;
    RecordingHandler handler(events);
    // No limit is passed here, so the default must apply, which the next check compares with
    // XML_MEMORY_LIMIT.
    const XmlOutcome outcome = read_xml_drawing(endless, "drawing.svg", handler);
    EXPECT_EQ(outcome.status, XmlStatus::TOO_LARGE);
    EXPECT_LE(endless.bytes_read(), XML_MEMORY_LIMIT + 65536);

    // expat holds a value twice, in its buffer and in its pool of values,
    // each grown by doubling: a value of 8 MiB needs 16 MiB in each.
    for (const std::size_t mebibytes : {std::size_t{4}, std::size_t{8}}) {
        SCOPED_TRACE(std::to_string(mebibytes) + " MiB");
        // The first value sits on a path, which yields no event; the second sits on a circle
        // beside cx, so the circle must still come out intact after a long attribute that plays no
        // part in its event.
        const std::string long_values = "<svg><path d=\"" + std::string(mebibytes << 20, '1') +
                                        "\"/><circle cx=\"1\" d=\"" +
                                        std::string(mebibytes << 20, '2') + "\"/></svg>";
        const XmlReading reading = read_xml_text(long_values);
        EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
        EXPECT_EQ(reading.events, Events{circle_event(1, 0, 0)});
    }

    std::string many_names = "<svg>";
    for (int index = 0; index < 200000; ++index) {
        many_names += "<g a" + std::to_string(index) + "=\"1\"/>\n";
    }
    const XmlReading names = read_xml_text(many_names + "<circle cx=\"1\"/></svg>");
    EXPECT_EQ(names.outcome.status, XmlStatus::DONE) << names.outcome.message;
    EXPECT_EQ(names.events, Events{circle_event(1, 0, 0)});
}

// expat keeps each attribute name in blocks of 24 bytes, which with the
// budget's word and malloc's fill malloc's steps exactly: counted a step
// more, 23,000 names would not fit 2 MiB.
TEST(XmlRefusal, ManyNamesAreCountedAsMallocHoldsThem) {
    std::string many_names = "<svg>";
    for (int index = 0; index < 23000; ++index) {
        many_names += "<g a" + std::to_string(index) + "=\"1\"/>\n";
    }
    // With 16-byte alignment and an 8-byte size_t, a name takes 24 + 16 + 8 = 48 bytes, or
    // 1,104,000 for all 23,000. One more step of 16 bytes each would add 368,000, which is why
    // this limit tells the two ways of counting apart.
    const XmlReading names =
        read_xml_text(many_names + "<circle cx=\"1\"/></svg>", {65536}, std::size_t{2} << 20);
    EXPECT_EQ(names.outcome.status, XmlStatus::DONE) << names.outcome.message;
    EXPECT_EQ(names.events, Events{circle_event(1, 0, 0)});
}

// Drawings that each need more than the limit for another reason, written
// out to `count` of what they repeat.
struct HogCase {
    std::string_view name;
    // A function of the count rather than a finished string, because the test writes each drawing
    // twice: at the full count, and at a tenth of it. A plain function pointer takes only lambdas
    // that capture nothing.
    std::string (*drawing)(std::size_t count);
    std::size_t count;
    std::string_view reason;
};

// Two copies of "<g>" between "<svg>" and "</svg>" give "<svg><g><g></svg>": nothing closes the
// groups. To close them, callers append a second call that repeats "</g>".
std::string repeated(std::string_view start, std::string_view part, std::size_t count,
                     std::string_view end) {
    std::string text(start);
    for (std::size_t index = 0; index < count; ++index) {
        text += part;
    }
    return text += end;
}

// The running index makes every part a new name: "<e" and "/>" give <e0/>, <e1/> and so on. That
// matters because the parser keeps a name once, so repeating the same one would not fill the
// memory.
std::string numbered(std::string_view start, std::string_view before, std::string_view after,
                     std::size_t count, std::string_view end) {
    std::string text(start);
    for (std::size_t index = 0; index < count; ++index) {
        text += before;
        text += std::to_string(index);
        text += after;
    }
    return text += end;
}

// These are pieces of the reader's messages and are searched for literally, so a change of wording
// there must be made here too. NESTING ends at the parenthesis, which leaves what follows it
// unchecked.
const std::string_view TOKEN = "a value or another single token is too long";
const std::string_view NESTING = "its elements nest too deep (";
const std::string_view NAMES =
    "it has too many distinct names (of elements, attributes, namespace prefixes or entities), "
    "which the parser keeps";

TEST(XmlRefusal, TheRefusalSaysWhatWasTooMuch) {
    // The expected message below spells this limit out as "2 MiB", so the two must change
    // together.
    constexpr std::size_t LIMIT = std::size_t{2} << 20;
    const std::vector<HogCase> cases{
        {"a value", [](std::size_t n) { return repeated("<svg><path d=\"", "1", n, "\"/></svg>"); },
         3 << 20, TOKEN},
        {"a comment", [](std::size_t n) { return repeated("<svg><!--", "1", n, "--></svg>"); },
         3 << 20, TOKEN},
        {"an element's name", [](std::size_t n) { return repeated("<svg><", "g", n, "/></svg>"); },
         3 << 20, TOKEN},
        {"a value made of entities",
         [](std::size_t n) {
             // The text is only about 40 KB, but 60 references to 40,000 bytes expand to
             // 2,400,000, more than the 2,097,152 allowed. What counts is the expanded value, not
             // the size of the input.
             return repeated(
                 "<!DOCTYPE svg [<!ENTITY b \"" + std::string(40000, 'b') + "\">]><svg><path d=\"",
                 "&b;", n, "\"/></svg>");
         },
         60, TOKEN},
        {"groups in groups", [](std::size_t n) { return repeated("<svg>", "<g>", n, "</svg>"); },
         20000, NESTING},
        {"moved groups in moved groups",
         [](std::size_t n) { return repeated("<svg>", "<g transform=\"scale(1)\">", n, "</svg>"); },
         20000, NESTING},
        {"nested elements of long names",
         [](std::size_t n) {
             // The names alone come to 10,000 x 201 = 2,010,000 bytes, just under the limit; what
             // else is held for each open element takes it over. It is one name repeated, so the
             // reason is nesting and not distinct names.
             return repeated("<svg>", "<g" + std::string(200, 'a') + ">", n, "</svg>");
         },
         10000, NESTING},
        {"attribute names",
         [](std::size_t n) { return numbered("<svg>", "<g a", "=\"1\"/>\n", n, "</svg>"); }, 50000,
         NAMES},
        {"element names",
         [](std::size_t n) { return numbered("<svg>", "<e", "/>\n", n, "</svg>"); }, 50000, NAMES},
        {"element names inside open groups, which hold less than half",
         [](std::size_t n) {
             // With 36,000 names there are 6,000 groups still open around them, so both hold
             // memory when the limit is reached. The refusal must blame the names, not the
             // nesting.
             const std::size_t groups = n / 6;
             return repeated("<svg>", "<g>", groups, "") + numbered("", "<e", "/>\n", n, "") +
                    repeated("", "</g>", groups, "</svg>");
         },
         36000, NAMES},
        {"namespace prefixes",
         [](std::size_t n) {
             // All prefixes are bound to the same URI, so only the prefixes themselves are
             // distinct.
             return numbered("<svg>", "<g xmlns:p", "=\"urn:a\"/>\n", n, "</svg>");
         },
         50000, NAMES},
        {"entity declarations",
         [](std::size_t n) {
             return numbered("<!DOCTYPE svg [", "<!ENTITY e", " \"1\">\n", n, "]><svg/>");
         },
         50000, NAMES},
    };
    for (const HogCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string text = row.drawing(row.count);
        const XmlReading reading = read_xml_text(text, {65536}, LIMIT);
        EXPECT_EQ(reading.outcome.status, XmlStatus::TOO_LARGE);
        const std::string_view message = reading.outcome.message;
        EXPECT_TRUE(message.starts_with("the drawing needs more than 2 MiB to parse: ")) << message;
        EXPECT_NE(message.find(row.reason), std::string_view::npos) << message;
        // A tenth of it reads.
        const XmlReading smaller = read_xml_text(row.drawing(row.count / 10), {65536}, LIMIT);
        // Only TOO_LARGE is ruled out, not DONE demanded: several of these drawings never close
        // their groups, so the short version ends as MALFORMED. At full length the limit has to
        // strike before that mismatched end tag is reached.
        EXPECT_NE(smaller.outcome.status, XmlStatus::TOO_LARGE) << smaller.outcome.message;
    }
}

struct NestingCase {
    std::string_view group;
    std::size_t depth;
    bool refused;
};

TEST(XmlRefusal, DeepNestingIsCountedWithTheReadersOwnFrames) {
    // A group holds expat's tag, about 180 bytes; a moved group holds the
    // reader's transform too, 64 bytes more and its share of the vector's
    // spare room: under 4 MiB, 20,000 groups fit, 20,000 moved ones do not.
    constexpr std::size_t LIMIT = std::size_t{4} << 20;
    // By the figures above, 20,000 x 180 is 3,600,000 bytes, under the 4,194,304 allowed, while
    // 20,000 x 244 is 4,880,000. The last row shows that a transform is not refused for itself,
    // only for the depth.
    const std::vector<NestingCase> cases{
        {"<g>", 20000, false},
        {"<g transform=\"translate(1)\">", 20000, true},
        {"<g transform=\"translate(1)\">", 2000, false},
    };
    for (const NestingCase& row : cases) {
        SCOPED_TRACE(std::string(row.group) + " " + std::to_string(row.depth));
        // The groups are closed again here, so a drawing that fits must reach DONE.
        const std::string text = repeated("<svg>", row.group, row.depth, "<circle/>") +
                                 repeated("", "</g>", row.depth, "</svg>");
        const XmlReading reading = read_xml_text(text, {65536}, LIMIT);
        if (!row.refused) {
            EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
            continue;
        }
        EXPECT_EQ(reading.outcome.status, XmlStatus::TOO_LARGE);
        EXPECT_NE(reading.outcome.message.find(NESTING), std::string::npos)
            << reading.outcome.message;
    }
}

TEST(XmlRefusal, AFailedReadEndsTheReadWithItsErrno) {
    // The text never closes svg, so a failed read mistaken for the end of the file would show up
    // as MALFORMED instead of READ_FAILED.
    MemorySource source("<svg><circle cx=\"1\"/><circle cx=\"2\"/>", {4});
    source.read_error_at = 20;
    source.read_error = EIO;
    Events events;
    RecordingHandler handler(events);
    const XmlOutcome outcome = read_xml_drawing(source, "drawing.svg", handler);
    EXPECT_EQ(outcome.status, XmlStatus::READ_FAILED);
    EXPECT_EQ(outcome.error, EIO);
}

TEST(XmlMemoryBudget, CountsWhatIsHeldAndRefusesWhatGoesBeyond) {
    XmlMemoryBudget budget(100);
    EXPECT_TRUE(budget.take(60, 0));
    // 60 + 41 is 101, so this is refused and must leave the 60 as they were: the next take
    // replaces 50 of them by 90 and lands exactly on 100. A refusal does not block later requests
    // that fit.
    EXPECT_FALSE(budget.take(41, 0));
    EXPECT_TRUE(budget.exceeded());
    EXPECT_TRUE(budget.take(90, 50));  // a block of 50 grown to 90: 100 held
    EXPECT_EQ(budget.peak(), 100U);
    budget.give_back(100);
    EXPECT_TRUE(budget.take(100, 0));
    // With 100 held, adding SIZE_MAX would wrap around to 99 and seem to fit, so the check must
    // not rely on a plain sum.
    EXPECT_FALSE(budget.take(SIZE_MAX, 0));

    // Blocks are counted at what malloc holds for them.
    const XML_Memory_Handling_Suite* suite = XmlMemoryBudget::suite();
    const std::size_t cost = XmlMemoryBudget::cost_of(64);
    EXPECT_GE(cost, 64U + 16U);
    EXPECT_EQ(XmlMemoryBudget::cost_of(1) % 16, 0U);
    // A block that fills malloc's steps exactly, with the budget's header
    // and malloc's word, costs just that.
    EXPECT_EQ(XmlMemoryBudget::cost_of(48 - alignof(std::max_align_t) - sizeof(std::size_t)), 48U);
    // The suite's functions are given no budget; they count against the newest one alive. The
    // outer budget is already full with 100 held, so the allocation below can only succeed against
    // this one.
    XmlMemoryBudget inner(cost);
    void* block = suite->malloc_fcn(32);
    ASSERT_NE(block, nullptr);
    // A refused realloc returns null but leaves the old block valid and counted, which is why the
    // next line may still use it. Growing to 64 then fits only because the new cost replaces the
    // old one instead of being added to it.
    EXPECT_EQ(suite->realloc_fcn(block, 65 + 16), nullptr);
    block = suite->realloc_fcn(block, 64);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(suite->malloc_fcn(1), nullptr);
    suite->free_fcn(block);
    // The budget was full a moment ago, so this succeeds only if the free gave back the whole
    // cost.
    EXPECT_NE(block = suite->malloc_fcn(64), nullptr);
    suite->free_fcn(block);
    EXPECT_EQ(inner.peak(), cost);
}

TEST(XmlMemoryBudget, TellsWhoHeldWhatWhenItRefused) {
    using Holder = MemoryHolder;
    XmlMemoryBudget budget(16000);  // blocks of 1000 or more are long
    void* const parser_short = XmlMemoryBudget::allocate(100, Holder::PARSER);
    void* const parser_long = XmlMemoryBudget::allocate(2000, Holder::PARSER);
    void* const frames = XmlMemoryBudget::allocate(3000, Holder::OPEN_ELEMENTS);
    void* names = XmlMemoryBudget::allocate(500, Holder::ENTITY_NAMES);
    // No holder is passed when resizing: the block keeps the one it was allocated with, and its
    // new cost must show up under that holder below.
    names = XmlMemoryBudget::resize(names, 1500);  // still held for the names
    ASSERT_TRUE(parser_short && parser_long && frames && names);
    EXPECT_FALSE(budget.exceeded());
    // The live blocks ask for 100 + 2000 + 3000 + 1500 = 6600 bytes before overhead, so 10,000
    // more goes past 16,000. This first refusal is the one kept; the larger request after it must
    // not overwrite it.
    EXPECT_EQ(XmlMemoryBudget::allocate(10000, Holder::TAG_COPY), nullptr);
    EXPECT_EQ(XmlMemoryBudget::allocate(12000, Holder::PARSER), nullptr);  // not the first
    ASSERT_TRUE(budget.exceeded());

    const MemoryRefusal& refusal = budget.refusal();
    EXPECT_EQ(refusal.requested, XmlMemoryBudget::cost_of(10000));
    EXPECT_EQ(refusal.requester, Holder::TAG_COPY);
    using Held = std::array<std::size_t, MEMORY_HOLDERS>;
    // The entries run parser, open elements, entity names, tag copies. The last is 0 because a
    // refused request is reported as requested, not as held.
    EXPECT_EQ(refusal.held,
              (Held{XmlMemoryBudget::cost_of(100) + XmlMemoryBudget::cost_of(2000),
                    XmlMemoryBudget::cost_of(3000), XmlMemoryBudget::cost_of(1500), 0}));
    // The long blocks are the parser's 2000 and the refused 10,000. The 100 is too short, and the
    // frames and names are left out although they are longer than 1000.
    EXPECT_EQ(refusal.long_blocks,
              XmlMemoryBudget::cost_of(2000) + XmlMemoryBudget::cost_of(10000));
    for (void* const block : {parser_short, parser_long, frames, names}) {
        XmlMemoryBudget::release(block);
    }
    // The full 16,000 fit only if nothing is still held, so release must have found each block's
    // cost by itself, as it is given no size.
    EXPECT_TRUE(budget.take(16000, 0));  // everything was given back
}

}  // namespace
