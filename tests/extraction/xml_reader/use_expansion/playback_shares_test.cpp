// Use playback within its shares of the memory budget, made small here:
// once the records are full, what was recorded to its end is still drawn
// and a use of anything else draws nothing, with a note; once the held
// events are full, the wait is given up and what was held is drawn in
// order. Neither refuses the drawing, and each such use is counted.

#include "extraction/xml_reader/use_expansion/playback_shares.h"
#include "extraction/xml_reader/xml_drawing.h"
#include "support/xml_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t SMALL_SHARE = 16 * 1024;

const std::string SVG_START = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";  // line 1

// `count` circles on one line, at cx = 0, 1, ..., each with an id when asked.
std::string circles(int count, bool with_ids) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "<circle ";
        if (with_ids) {
            text += "id=\"c" + std::to_string(i) + "\" ";
        }
        text += "cx=\"" + std::to_string(i) + "\"/>";
    }
    return text + "\n";
}

std::vector<std::string> circle_events(int first, int count) {
    std::vector<std::string> events;
    for (int i = first; i < first + count; ++i) {
        events.push_back(circle_event(i, 0, 0));
    }
    return events;
}

std::string note(int line, int column, const std::string& text) {
    return "note drawing.svg:" + std::to_string(line) + ":" + std::to_string(column) + ": " + text;
}

TEST(PlaybackShares, FullRecordsKeepWhatWasRecordedToItsEnd) {
    const int count = 2000;
    const std::string drawing = SVG_START + "<defs><circle id=\"d\" cx=\"-1\"/></defs>\n" +
                                "<g id=\"layer\">" + circles(count, true) + "</g>\n" +
                                "<use href=\"#d\"/><use href=\"#layer\"/><use href=\"#c1999\"/>\n" +
                                "</svg>\n";
    const XmlReading reading =
        read_xml_text(drawing, {65536}, XML_MEMORY_LIMIT, {SMALL_SHARE, SMALL_SHARE});
    ASSERT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
    std::vector<std::string> expected = circle_events(0, count);
    const std::string unkept =
        " names no element that dravik could keep for its uses (the elements with an id filled "
        "the 16384 bytes it keeps of them); the use draws nothing";
    expected.push_back(circle_event(-1, 0, 0));
    expected.push_back(note(5, 17, "href=\"#layer\"" + unkept));
    expected.push_back(note(5, 37, "href=\"#c1999\"" + unkept));
    ASSERT_EQ(reading.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(reading.events[i], expected[i]) << "event " << i;
    }
    EXPECT_EQ(reading.outcome.left_out.of(LeftOutReason::BEYOND_RECORDS), 2);
}

TEST(PlaybackShares, FullHeldEventsGiveTheWaitUpAndAreDrawnInOrder) {
    const int count = 3000;
    const std::string drawing = SVG_START + "<use href=\"#later\" x=\"5\"/>\n" +
                                circles(count, false) + "<circle id=\"later\" cx=\"7\"/>\n" +
                                "<use href=\"#later\"/>\n</svg>\n";
    const XmlReading reading =
        read_xml_text(drawing, {65536}, XML_MEMORY_LIMIT, {SMALL_SHARE, SMALL_SHARE});
    ASSERT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
    std::vector<std::string> expected{
        note(2, 1,
             "href=\"#later\" names no element read so far, and dravik stopped waiting for one "
             "further on when what it held filled 16384 bytes; the use draws nothing")};
    for (const std::string& event : circle_events(0, count)) {
        expected.push_back(event);
    }
    expected.push_back(circle_event(7, 0, 0));
    expected.push_back(circle_event(7, 0, 0));
    EXPECT_EQ(reading.events, expected);
    EXPECT_EQ(reading.outcome.left_out.of(LeftOutReason::BEYOND_RECORDS), 1);
}

// With the shares as shipped, the same drawings are drawn whole.
TEST(PlaybackShares, TheShippedSharesDrawThemWhole) {
    const std::string recorded = SVG_START + "<g id=\"layer\">" + circles(2000, true) +
                                 "</g>\n<use href=\"#c1999\"/>\n</svg>\n";
    const XmlReading drawn = read_xml_text(recorded);
    ASSERT_EQ(drawn.outcome.status, XmlStatus::DONE) << drawn.outcome.message;
    ASSERT_EQ(drawn.events.size(), 2001U);
    EXPECT_EQ(drawn.events.back(), circle_event(1999, 0, 0));
    const std::string held = SVG_START + "<use href=\"#later\" x=\"5\"/>\n" + circles(3000, false) +
                             "<circle id=\"later\" cx=\"7\"/>\n</svg>\n";
    const XmlReading waited = read_xml_text(held);
    ASSERT_EQ(waited.outcome.status, XmlStatus::DONE) << waited.outcome.message;
    ASSERT_EQ(waited.events.size(), 3002U);
    EXPECT_EQ(waited.events.front(), circle_event(12, 0, 0));
}

}  // namespace
