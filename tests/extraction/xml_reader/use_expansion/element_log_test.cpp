#include "extraction/xml_reader/use_expansion/element_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// What the log gives back is what went in: kinds, the hidden mark, places
// and offsets of any size, values of any bytes and length, the id left
// out; and ends.
TEST(ElementLog, GivesBackEveryEntryAsAppended) {
    const std::string long_value(100000, 'x');
    const std::string bytes("a\0b\n\x80\xff", 6);
    struct Start {
        ElementKind kind;
        bool hidden;
        std::uint64_t line;
        std::uint64_t column;
        std::optional<ElementLog::Offset> library;
        std::vector<std::pair<SvgAttribute, std::string>> values;
    };
    const std::vector<Start> starts{
        {ElementKind::CIRCLE, false, 1, 1, std::nullopt, {{SvgAttribute::CX, "1"}}},
        {ElementKind::USE, true, 127, 128, 0, {{SvgAttribute::HREF, "#a"}, {SvgAttribute::X, ""}}},
        {ElementKind::MARKER,
         false,
         std::numeric_limits<std::uint64_t>::max(),
         16384,
         std::numeric_limits<std::uint64_t>::max() - 1,
         {{SvgAttribute::VIEW_BOX, long_value}, {SvgAttribute::TRANSFORM, bytes}}},
        {ElementKind::OTHER, false, 3, 4, std::nullopt, {}},
    };
    ElementLog log;
    std::vector<ElementLog::Offset> offsets;
    for (const Start& start : starts) {
        SvgElement element;
        element.kind = start.kind;
        element.hidden = start.hidden;
        element.set(SvgAttribute::ID, "dropped");
        for (const auto& [name, value] : start.values) {
            element.set(name, value);
        }
        offsets.push_back(log.append_start(element, start.line, start.column, start.library));
        log.append_end();
    }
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
        EXPECT_EQ(entry.library_offset, start.library);
        EXPECT_FALSE(entry.element.value(SvgAttribute::ID));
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
        EXPECT_EQ(log.marks(at), 0);
        const ElementLog::Entry end = log.read(entry.next);
        EXPECT_TRUE(end.is_end);
        at = end.next;
    }
    EXPECT_EQ(at, log.size());
}

TEST(ElementLog, MarksStayWithTheirEntry) {
    ElementLog log;
    SvgElement circle;
    circle.kind = ElementKind::CIRCLE;
    circle.set(SvgAttribute::R, "2");
    const ElementLog::Offset first = log.append_start(circle, 1, 1);
    const ElementLog::Offset second = log.append_start(circle, 2, 1);
    log.set_marks(second, 0xA5U);
    EXPECT_EQ(log.marks(first), 0);
    EXPECT_EQ(log.marks(second), 0xA5U);
    EXPECT_EQ(log.read(second).element.value(SvgAttribute::R), "2");
}

}  // namespace
