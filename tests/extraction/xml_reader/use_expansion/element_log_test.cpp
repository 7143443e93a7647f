/*
 * Checks a log of drawing events that is appended to at one end and read back by offset. Appending
 * a start returns its offset, and reading an entry gives the offset of the next one, so a reader
 * walks from 0 until it reaches the log's size. Marks and an element's end can be written into an
 * entry after it was appended, without moving the entries behind it.
 */
#include "extraction/xml_reader/use_expansion/element_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// What the log gives back is what went in: kinds, the hidden mark, places
// of any size, values of any bytes and length, the id left out; ends; and
// references to the library of any offset.
TEST(ElementLog, GivesBackEveryEntryAsAppended) {
    const std::string long_value(100000, 'x');
    // The explicit length keeps the zero byte inside the value; without it the string would end
    // after "a".
    const std::string bytes("a\0b\n\x80\xff", 6);
    struct Start {
        ElementKind kind;
        bool hidden;
        std::uint64_t line;
        std::uint64_t column;
        std::vector<std::pair<SvgAttribute, std::string>> values;
    };
    // The places sit at the edges of powers of two (127 and 128, 16384) and at the largest 64-bit
    // value, so that a number stored too narrowly comes back changed.
    const std::vector<Start> starts{
        {ElementKind::CIRCLE, false, 1, 1, {{SvgAttribute::CX, "1"}}},
        {ElementKind::USE, true, 127, 128, {{SvgAttribute::HREF, "#a"}, {SvgAttribute::X, ""}}},
        {ElementKind::MARKER,
         false,
         std::numeric_limits<std::uint64_t>::max(),
         16384,
         {{SvgAttribute::VIEW_BOX, long_value}, {SvgAttribute::TRANSFORM, bytes}}},
        {ElementKind::OTHER, false, 3, 4, {}},
    };
    ElementLog log;
    std::vector<ElementLog::Offset> offsets;
    for (const Start& start : starts) {
        SvgElement element;
        element.kind = start.kind;
        element.hidden = start.hidden;
        // Set on each element to show that the log drops it: append_start is called here without
        // its last argument, which asks for the id to be kept.
        element.set(SvgAttribute::ID, "dropped");
        for (const auto& [name, value] : start.values) {
            element.set(name, value);
        }
        offsets.push_back(log.append_start(element, start.line, start.column));
        log.append_end();
    }
    // Follows only the next offsets, and each start must lie where append_start said it would.
    ElementLog::Offset at = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        const Start& start = starts[i];
        EXPECT_EQ(at, offsets[i]);
        const ElementLog::Entry entry = log.read(at);
        ASSERT_FALSE(entry.is_end);
        EXPECT_EQ(entry.element.kind, start.kind);
        EXPECT_EQ(entry.element.hidden, start.hidden);
        EXPECT_EQ(entry.line, start.line);
        EXPECT_EQ(entry.column, start.column);
        EXPECT_FALSE(entry.element.value(SvgAttribute::ID));
        // Goes through every attribute and not just those given, so that a value that turns up
        // under the wrong name is caught as well as a lost one.
        for (std::size_t name = 0; name < SVG_ATTRIBUTES; ++name) {
            const auto attribute = static_cast<SvgAttribute>(name);
            std::optional<std::string> expected;
            for (const auto& [given, value] : start.values) {
                if (given == attribute) {
                    expected = value;
                }
            }
            const std::optional<std::string_view> read = entry.element.value(attribute);
            EXPECT_EQ(read.has_value(), expected.has_value()) << name;
            if (read && expected) {
                EXPECT_EQ(*read, *expected) << name;
            }
        }
        // An entry has no marks until set_marks gives it some.
        EXPECT_EQ(log.marks(at), 0);
        const ElementLog::Entry end = log.read(entry.next);
        EXPECT_TRUE(end.is_end);
        at = end.next;
    }
    // The last end leads exactly to the end of the log, which is where the next entry will be
    // appended; the loop below relies on this to read each reference at the same offset.
    EXPECT_EQ(at, log.size());
    for (const ElementLog::Offset library :
         {std::uint64_t{0}, std::uint64_t{200}, std::numeric_limits<std::uint64_t>::max()}) {
        log.append_reference(library);
        const ElementLog::Entry reference = log.read(at);
        EXPECT_TRUE(reference.is_reference);
        EXPECT_EQ(reference.library_offset, library);
        at = reference.next;
        EXPECT_EQ(at, log.size());
    }
}

TEST(ElementLog, MarksStayWithTheirEntry) {
    ElementLog log;
    SvgElement circle;
    circle.kind = ElementKind::CIRCLE;
    circle.set(SvgAttribute::R, "2");
    const ElementLog::Offset first = log.append_start(circle, 1, 1);
    const ElementLog::Offset second = log.append_start(circle, 2, 1);
    // Marks the later of two like entries with a mix of set and clear bits. The first must stay at
    // 0, and the marked entry must still give back its attribute.
    log.set_marks(second, 0xA5U);
    EXPECT_EQ(log.marks(first), 0);
    EXPECT_EQ(log.marks(second), 0xA5U);
    EXPECT_EQ(log.read(second).element.value(SvgAttribute::R), "2");
}

// An element kept with its id: the id comes back, and its end, 0 until set,
// can be set after more entries have followed it.
TEST(ElementLog, KeepsTheIdAndTheEndWhereAsked) {
    ElementLog log;
    SvgElement group;
    group.set(SvgAttribute::ID, "layer1");
    group.set(SvgAttribute::TRANSFORM, "scale(2)");
    SvgElement plain;
    plain.kind = ElementKind::CIRCLE;
    const ElementLog::Offset kept = log.append_start(group, 5, 6, true);
    // Asks for the id to be kept although this element has none. Such an entry gets no room for an
    // end, as has_end shows below, so set_end is for entries where has_end is true.
    const ElementLog::Offset without_id = log.append_start(plain, 7, 8, true);
    log.append_end();
    log.append_end();
    EXPECT_TRUE(log.read(kept).has_end);
    EXPECT_EQ(log.read(kept).end, 0U);
    EXPECT_FALSE(log.read(without_id).has_end);
    // Its eight bytes all differ, so a lost or swapped byte would change the value read back.
    const ElementLog::Offset end = 0x0123456789ABCDEFULL;
    log.set_end(kept, end);
    const ElementLog::Entry entry = log.read(kept);
    EXPECT_EQ(entry.end, end);
    EXPECT_EQ(entry.element.value(SvgAttribute::ID), "layer1");
    EXPECT_EQ(entry.element.value(SvgAttribute::TRANSFORM), "scale(2)");
    EXPECT_EQ(entry.line, 5U);
    EXPECT_EQ(entry.column, 6U);
    // Setting the end overwrites room already set aside: the entry keeps its length and still
    // leads to the one after it.
    EXPECT_EQ(entry.next, without_id);
}

}  // namespace
