/*
 * Appends starts, ends and awaited-id marks to a log that keeps one page in memory, then reads
 * them back by offset and compares them with what went in. Appending a start or an awaited mark
 * returns its offset, and reading gives an entry whose next offset leads to the following one, so
 * the first test walks the log from offset 0 without gaps. The second test changes marks and an
 * end after later entries have filled the log, and checks that neighbours keep theirs. Both check
 * that the log spilled, since otherwise the file would go unused.
 */
#include "extraction/xml_reader/use_expansion/element_log.h"

#include "extraction/xml_reader/xml_memory_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A log of one page in memory, so that most of what these tests append
// goes to the temporary file and is read back from it.
PlaybackLimits one_page() {
    PlaybackLimits limits;
    limits.store_memory = XmlMemoryBudget::cost_of(UseStore::PAGE_SIZE);
    return limits;
}

// What the log gives back is what went in: kinds, the hidden mark, places
// of any size, values of any bytes and length, ids with their links, ends,
// and the marks of awaited ids.
TEST(ElementLog, GivesBackEveryEntryAsAppended) {
    const XmlMemoryBudget budget(std::size_t{64} * 1024 * 1024);
    const std::string long_value(100000, 'x');
    // The explicit length keeps all six bytes: built from the literal alone, the string would stop
    // at the zero byte and hold just "a".
    const std::string bytes("a\0b\n\x80\xff", 6);
    struct Start {
        ElementKind kind;
        bool hidden;
        std::uint64_t line;
        std::uint64_t column;
        std::vector<std::pair<SvgAttribute, std::string>> values;
    };
    // 127 is the largest number that fits in seven bits, 128 the first that needs eight and 16384
    // the first that needs fifteen, so these places and the 64-bit maximum would show an error in
    // a length that varies with the number.
    const std::vector<Start> starts{
        {ElementKind::CIRCLE, false, 1, 1, {{SvgAttribute::CX, "1"}}},
        {ElementKind::USE, true, 127, 128, {{SvgAttribute::HREF, "#a"}, {SvgAttribute::X, ""}}},
        {ElementKind::MARKER,
         false,
         std::numeric_limits<std::uint64_t>::max(),
         16384,
         {{SvgAttribute::VIEW_BOX, long_value}, {SvgAttribute::TRANSFORM, bytes}}},
        {ElementKind::OTHER, false, 3, 4, {{SvgAttribute::ID, "g1"}}},
        {ElementKind::FOREIGN, false, 5, 6, {}},
    };
    ElementLog log(one_page());
    std::vector<ElementLog::Offset> offsets;
    std::optional<ElementLog::Offset> last_with_id;
    for (const Start& start : starts) {
        SvgElement element;
        element.kind = start.kind;
        element.hidden = start.hidden;
        for (const auto& [name, value] : start.values) {
            element.set(name, value);
        }
        // last_with_id moves on after the append, so a start is given the previous offset with an
        // id and not its own.
        offsets.push_back(log.append_start(element, start.line, start.column, last_with_id));
        if (element.value(SvgAttribute::ID)) {
            last_with_id = offsets.back();
        }
        log.append_end();
    }
    const ElementLog::Offset awaited = log.append_awaited("later", last_with_id);
    ElementLog::Buffer buffer;
    ElementLog::Offset at = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        const Start& start = starts[i];
        EXPECT_EQ(at, offsets[i]);
        const ElementLog::Entry entry = log.read(at, buffer);
        ASSERT_EQ(entry.kind, ElementLog::EntryKind::START);
        EXPECT_EQ(entry.element.kind, start.kind);
        EXPECT_EQ(entry.element.hidden, start.hidden);
        EXPECT_EQ(entry.line, start.line);
        EXPECT_EQ(entry.column, start.column);
        // Going through every attribute, not just those given, shows that a missing one reads as
        // absent, while the empty x of the second start reads as present.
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
        EXPECT_EQ(entry.has_end, start.kind == ElementKind::OTHER);
        EXPECT_EQ(entry.key, start.kind == ElementKind::OTHER ? "g1" : "");
        // The fifth start was appended with the offset of g1 but has no id, and its link still
        // reads as empty.
        EXPECT_FALSE(entry.linked);
        EXPECT_FALSE(log.noted(at));
        EXPECT_EQ(log.tally_marks(at), 0);
        const ElementLog::Entry end = log.read(entry.next, buffer);
        EXPECT_EQ(end.kind, ElementLog::EntryKind::END);
        at = end.next;
    }
    EXPECT_EQ(at, awaited);
    const ElementLog::Entry mark = log.read(awaited, buffer);
    EXPECT_EQ(mark.kind, ElementLog::EntryKind::AWAITED);
    EXPECT_EQ(mark.key, "later");
    // offsets[3] is the start with id g1; the start after it has no id and so did not become the
    // link.
    EXPECT_EQ(mark.linked, offsets[3]);
    EXPECT_EQ(mark.next, log.size());
    EXPECT_TRUE(log.spilled());
}

// The two bytes of marks and the end each have their own place: setting one
// changes no other, in memory or on disk.
TEST(ElementLog, MarksAndTheEndStayWithTheirEntry) {
    const XmlMemoryBudget budget(std::size_t{64} * 1024 * 1024);
    ElementLog log(one_page());
    SvgElement group;
    group.set(SvgAttribute::ID, "layer1");
    group.set(SvgAttribute::TRANSFORM, "scale(2)");
    SvgElement circle;
    circle.kind = ElementKind::CIRCLE;
    circle.set(SvgAttribute::R, "2");
    const ElementLog::Offset first = log.append_start(group, 5, 6, std::nullopt);
    const ElementLog::Offset second = log.append_start(circle, 7, 8, std::nullopt);
    log.append_end();
    log.append_end();
    for (int i = 0; i < 20000; ++i) {  // pushes both to the file
        log.append_start(circle, 9, 9, std::nullopt);
    }
    ASSERT_TRUE(log.spilled());
    log.set_tally_marks(second, 0xA5U);
    log.set_noted(first);
    // The eight bytes all differ, so a byte lost or swapped on the way to the file and back would
    // show.
    const ElementLog::Offset end = 0x0123456789ABCDEFULL;
    log.set_end(first, end);
    EXPECT_TRUE(log.noted(first));
    EXPECT_FALSE(log.noted(second));
    EXPECT_EQ(log.tally_marks(first), 0);
    EXPECT_EQ(log.tally_marks(second), 0xA5U);
    ElementLog::Buffer buffer;
    const ElementLog::Entry entry = log.read(first, buffer);
    EXPECT_EQ(entry.end, end);
    EXPECT_EQ(entry.element.value(SvgAttribute::TRANSFORM), "scale(2)");
    EXPECT_EQ(entry.next, second);
    EXPECT_EQ(log.read(second, buffer).element.value(SvgAttribute::R), "2");
}

}  // namespace
