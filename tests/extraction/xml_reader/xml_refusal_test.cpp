#include "extraction/xml_reader/xml_drawing.h"
#include "extraction/xml_reader/xml_memory_budget.h"
#include "support/endless_source.h"
#include "support/memory_io.h"
#include "support/xml_reading.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Events = std::vector<std::string>;

struct MalformedCase {
    std::string_view name;
    std::string drawing;
    std::string_view message;  // expat's
    std::uint64_t line;
    std::uint64_t column;
};

TEST(XmlRefusal, DrawingsThatAreNotWellFormedAreRefusedWithWhereAndWhy) {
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
    const XmlReading reading = read_xml_text("<svg><circle cx=\"1\"/><g></svg>");
    EXPECT_EQ(reading.outcome.status, XmlStatus::MALFORMED);
    EXPECT_EQ(reading.events, Events{circle_event(1, 0, 0)});
}

// Ten levels of ten references each: 10^10 copies of "lol" if expanded.
std::string billion_laughs(std::string_view use) {
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level < 10; ++level) {
        text += "<!ENTITY lol" + std::to_string(level) + " \"";
        for (int copy = 0; copy < 10; ++copy) {
            text += "&lol" + std::to_string(level - 1) + ";";
        }
        text += "\">\n";
    }
    return text + "]>\n<svg>" + std::string(use) + "<circle cx=\"1\"/></svg>\n";
}

TEST(XmlRefusal, EntityBombsAreStoppedByExpat) {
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
                  "the drawing needs more than 1 MiB to parse (an element or a value is far too "
                  "long)");
        EXPECT_LE(source.bytes_read(), MEBIBYTE + 65536);
    }
}

TEST(XmlRefusal, TheDefaultLimitHoldsTooAndLetsLongValuesThrough) {
    EndlessSource endless("<svg><path d=\"", '1');
    Events events;
    RecordingHandler handler(events);
    const XmlOutcome outcome = read_xml_drawing(endless, "drawing.svg", handler);
    EXPECT_EQ(outcome.status, XmlStatus::TOO_LARGE);
    EXPECT_LE(endless.bytes_read(), XML_MEMORY_LIMIT + 65536);

    const std::string long_path =
        "<svg><path d=\"" + std::string(4 << 20, '1') + "\"/><circle cx=\"1\"/></svg>";
    const XmlReading reading = read_xml_text(long_path);
    EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
    EXPECT_EQ(reading.events, Events{circle_event(1, 0, 0)});
}

TEST(XmlRefusal, AFailedReadEndsTheReadWithItsErrno) {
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
    EXPECT_FALSE(budget.take(41, 0));
    EXPECT_TRUE(budget.exceeded());
    EXPECT_TRUE(budget.take(90, 50));  // a block of 50 grown to 90: 100 held
    EXPECT_EQ(budget.peak(), 100U);
    budget.give_back(100);
    EXPECT_TRUE(budget.take(100, 0));
    EXPECT_FALSE(budget.take(SIZE_MAX, 0));

    const XML_Memory_Handling_Suite* suite = XmlMemoryBudget::suite();
    XmlMemoryBudget inner(64);
    void* block = suite->malloc_fcn(32);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(suite->realloc_fcn(block, 65), nullptr);
    block = suite->realloc_fcn(block, 64);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(suite->malloc_fcn(1), nullptr);
    suite->free_fcn(block);
    EXPECT_NE(block = suite->malloc_fcn(64), nullptr);
    suite->free_fcn(block);
    EXPECT_EQ(inner.peak(), 64U);
}

}  // namespace
