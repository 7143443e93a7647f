#include "extraction/xml_reader/use_expansion/element_log.h"

#include <cstddef>

// A start is: its tag (the kind, and HIDDEN_BIT), its marks byte, the line,
// the column and the library offset plus one (0 for none) as numbers of 7
// bits a byte, the lowest first, the high bit set on every byte but the
// last; the count of its values; and for each value its attribute, its
// length as a number and its bytes. An end is END_TAG alone.

namespace {

constexpr std::uint8_t HIDDEN_BIT = 0x80U;
constexpr std::uint8_t KIND_BITS = 0x7FU;
constexpr std::uint8_t END_TAG = 0x7FU;
static_assert(ELEMENT_KINDS < END_TAG);

constexpr std::uint8_t SEVEN_BITS = 0x7FU;
constexpr std::uint8_t MORE_BIT = 0x80U;

}  // namespace

void ElementLog::append_number(std::uint64_t number) {
    while (number > SEVEN_BITS) {
        bytes_ += static_cast<char>((number & SEVEN_BITS) | MORE_BIT);
        number >>= 7U;
    }
    bytes_ += static_cast<char>(number);
}

std::uint64_t ElementLog::read_number(Offset& at) const {
    std::uint64_t number = 0;
    unsigned shift = 0;
    for (;;) {
        const auto byte = static_cast<std::uint8_t>(bytes_[at++]);
        number |= static_cast<std::uint64_t>(byte & SEVEN_BITS) << shift;
        if ((byte & MORE_BIT) == 0) {
            return number;
        }
        shift += 7;
    }
}

ElementLog::Offset ElementLog::append_start(const SvgElement& element, std::uint64_t line,
                                            std::uint64_t column,
                                            std::optional<Offset> library_offset) {
    const Offset at = bytes_.size();
    const auto tag = static_cast<std::uint8_t>(static_cast<std::uint8_t>(element.kind) |
                                               (element.hidden ? HIDDEN_BIT : 0U));
    bytes_ += static_cast<char>(tag);
    bytes_ += '\0';  // the marks
    append_number(line);
    append_number(column);
    append_number(library_offset ? *library_offset + 1 : 0);
    const std::size_t count_at = bytes_.size();
    bytes_ += '\0';
    std::uint8_t count = 0;
    for (std::size_t i = 0; i < SVG_ATTRIBUTES; ++i) {
        const auto name = static_cast<SvgAttribute>(i);
        const std::optional<std::string_view> value = element.value(name);
        if (!value || name == SvgAttribute::ID) {
            continue;
        }
        bytes_ += static_cast<char>(i);
        append_number(value->size());
        bytes_ += *value;
        ++count;
    }
    bytes_[count_at] = static_cast<char>(count);
    return at;
}

void ElementLog::append_end() {
    bytes_ += static_cast<char>(END_TAG);
}

ElementLog::Entry ElementLog::read(Offset at) const {
    Entry entry;
    const auto tag = static_cast<std::uint8_t>(bytes_[at++]);
    if (tag == END_TAG) {
        entry.is_end = true;
        entry.next = at;
        return entry;
    }
    entry.element.kind = static_cast<ElementKind>(tag & KIND_BITS);
    entry.element.hidden = (tag & HIDDEN_BIT) != 0;
    ++at;  // the marks
    entry.line = read_number(at);
    entry.column = read_number(at);
    if (const std::uint64_t library = read_number(at); library != 0) {
        entry.library_offset = library - 1;
    }
    const auto count = static_cast<std::uint8_t>(bytes_[at++]);
    for (std::uint8_t i = 0; i < count; ++i) {
        const auto name = static_cast<SvgAttribute>(bytes_[at++]);
        const std::uint64_t length = read_number(at);
        entry.element.set(name, std::string_view(bytes_.data() + at, length));
        at += length;
    }
    entry.next = at;
    return entry;
}

std::uint8_t ElementLog::marks(Offset at) const {
    return static_cast<std::uint8_t>(bytes_[at + 1]);
}

void ElementLog::set_marks(Offset at, std::uint8_t marks) {
    bytes_[at + 1] = static_cast<char>(marks);
}
