#include "extraction/xml_reader/use_expansion/element_log.h"

#include <algorithm>
#include <array>

// A start is: its tag (the kind, HIDDEN_BIT, ID_BIT), the collector's marks
// byte, the tally's marks byte, with ID_BIT the end offset in 8 bytes, the
// lowest first; then the length of the rest as a number, and the rest: with
// ID_BIT the link (the distance back to the entry linked, 0 for none), the
// line, the column, the count of the values and for each value its
// attribute, its length and its bytes. Numbers take 7 bits a byte, the
// lowest first, the high bit set on every byte but the last. An end is
// END_TAG alone; a mark of an awaited id is AWAITED_TAG, the length of the
// rest, the link and the id.

namespace {

constexpr std::uint8_t HIDDEN_BIT = 0x80U;
constexpr std::uint8_t ID_BIT = 0x40U;
constexpr std::uint8_t KIND_BITS = 0x3FU;
constexpr std::uint8_t END_TAG = 0x3FU;
constexpr std::uint8_t AWAITED_TAG = 0x3EU;
static_assert(ELEMENT_KINDS < AWAITED_TAG);
constexpr std::size_t NOTED_AT = 1;
constexpr std::size_t TALLY_AT = 2;
constexpr std::size_t END_AT = 3;
constexpr std::size_t END_FIELD_SIZE = 8;

constexpr std::uint8_t SEVEN_BITS = 0x7FU;
constexpr std::uint8_t MORE_BIT = 0x80U;
constexpr std::size_t NUMBER_SIZE = 10;  // the most bytes a number takes

// The bytes read first: every header and the length after it.
constexpr std::size_t FIRST_READ = END_AT + END_FIELD_SIZE + NUMBER_SIZE;

template <typename Text>
void append_number_to(Text& text, std::uint64_t number) {
    while (number > SEVEN_BITS) {
        text += static_cast<char>((number & SEVEN_BITS) | MORE_BIT);
        number >>= 7U;
    }
    text += static_cast<char>(number);
}

std::uint64_t read_number(std::string_view bytes, std::size_t& at) {
    std::uint64_t number = 0;
    unsigned shift = 0;
    for (;;) {
        const auto byte = static_cast<std::uint8_t>(bytes[at++]);
        number |= static_cast<std::uint64_t>(byte & SEVEN_BITS) << shift;
        if ((byte & MORE_BIT) == 0) {
            return number;
        }
        shift += 7;
    }
}

std::uint64_t link_distance(ElementLog::Offset at, std::optional<ElementLog::Offset> linked) {
    return linked ? at - *linked : 0;
}

}  // namespace

ElementLog::ElementLog(const PlaybackLimits& limits)
    : store_(limits.store_memory, limits.directory) {}

void ElementLog::append_number(std::uint64_t number) {
    append_number_to(scratch_, number);
}

// Appends the header of `header_size` bytes at the front of scratch_, the
// length of the rest and the rest.
void ElementLog::append_body(std::size_t header_size) {
    std::uint64_t length = scratch_.size() - header_size;
    std::array<char, FIRST_READ> head{};
    std::copy_n(scratch_.data(), header_size, head.data());
    std::size_t size = header_size;
    while (length > SEVEN_BITS) {
        head[size++] = static_cast<char>((length & SEVEN_BITS) | MORE_BIT);
        length >>= 7U;
    }
    head[size++] = static_cast<char>(length);
    store_.append(std::string_view(head.data(), size));
    store_.append(std::string_view(scratch_).substr(header_size));
}

ElementLog::Offset ElementLog::append_start(const SvgElement& element, std::uint64_t line,
                                            std::uint64_t column, std::optional<Offset> linked) {
    const Offset at = store_.size();
    const bool with_id = element.value(SvgAttribute::ID).has_value();
    scratch_.clear();
    scratch_ += static_cast<char>(static_cast<std::uint8_t>(element.kind) |
                                  (element.hidden ? HIDDEN_BIT : 0U) | (with_id ? ID_BIT : 0U));
    scratch_.append(2, '\0');  // the marks
    if (with_id) {
        scratch_.append(END_FIELD_SIZE, '\0');
    }
    const std::size_t header_size = scratch_.size();
    if (with_id) {
        append_number(link_distance(at, linked));
    }
    append_number(line);
    append_number(column);
    const std::size_t count_at = scratch_.size();
    scratch_ += '\0';
    std::uint8_t count = 0;
    for (std::size_t i = 0; i < SVG_ATTRIBUTES; ++i) {
        if (const std::optional<std::string_view> value =
                element.value(static_cast<SvgAttribute>(i))) {
            scratch_ += static_cast<char>(i);
            append_number(value->size());
            scratch_ += *value;
            ++count;
        }
    }
    scratch_[count_at] = static_cast<char>(count);
    append_body(header_size);
    return at;
}

void ElementLog::append_end() {
    const auto tag = static_cast<char>(END_TAG);
    store_.append(std::string_view(&tag, 1));
}

ElementLog::Offset ElementLog::append_awaited(std::string_view id, std::optional<Offset> linked) {
    const Offset at = store_.size();
    scratch_.clear();
    scratch_ += static_cast<char>(AWAITED_TAG);
    append_number(link_distance(at, linked));
    scratch_ += id;
    append_body(1);
    return at;
}

void ElementLog::set_end(Offset at, Offset end) {
    std::array<char, END_FIELD_SIZE> bytes{};
    for (std::size_t i = 0; i < END_FIELD_SIZE; ++i) {
        bytes[i] = static_cast<char>((end >> (8 * i)) & 0xFFU);
    }
    store_.write(at + END_AT, std::string_view(bytes.data(), bytes.size()));
}

ElementLog::Entry ElementLog::read(Offset at, Buffer& buffer) {
    buffer.resize(static_cast<std::size_t>(std::min<Offset>(FIRST_READ, size() - at)));
    store_.read(at, buffer.data(), buffer.size());
    Entry entry;
    const auto tag = static_cast<std::uint8_t>(buffer[0]);
    if (tag == END_TAG) {
        entry.next = at + 1;
        return entry;
    }
    const bool awaited = tag == AWAITED_TAG;
    const bool with_id = awaited || (tag & ID_BIT) != 0;
    std::size_t place = awaited ? 1 : END_AT + (with_id ? END_FIELD_SIZE : 0);
    const std::size_t length = read_number(buffer, place);
    const std::size_t whole = place + length;
    if (whole > buffer.size()) {
        const std::size_t first = buffer.size();
        buffer.resize(whole);
        store_.read(at + first, buffer.data() + first, whole - first);
    }
    const std::string_view bytes(buffer);
    entry.next = at + whole;
    if (with_id) {
        const std::uint64_t distance = read_number(bytes, place);
        if (distance != 0) {
            entry.linked = at - distance;
        }
    }
    if (awaited) {
        entry.kind = EntryKind::AWAITED;
        entry.key = bytes.substr(place, whole - place);
        return entry;
    }
    entry.kind = EntryKind::START;
    entry.element.kind = static_cast<ElementKind>(tag & KIND_BITS);
    entry.element.hidden = (tag & HIDDEN_BIT) != 0;
    if (with_id) {
        entry.has_end = true;
        for (std::size_t i = 0; i < END_FIELD_SIZE; ++i) {
            entry.end |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[END_AT + i]))
                         << (8 * i);
        }
    }
    entry.line = read_number(bytes, place);
    entry.column = read_number(bytes, place);
    const auto count = static_cast<std::uint8_t>(bytes[place++]);
    for (std::uint8_t i = 0; i < count; ++i) {
        const auto name = static_cast<SvgAttribute>(bytes[place++]);
        const std::size_t value_length = read_number(bytes, place);
        entry.element.set(name, bytes.substr(place, value_length));
        place += value_length;
    }
    if (with_id) {
        entry.key = *entry.element.value(SvgAttribute::ID);
    }
    return entry;
}

std::uint8_t ElementLog::byte_at(Offset at) {
    char byte = 0;
    store_.read(at, &byte, 1);
    return static_cast<std::uint8_t>(byte);
}

bool ElementLog::noted(Offset at) {
    return byte_at(at + NOTED_AT) != 0;
}

void ElementLog::set_noted(Offset at) {
    const char noted = 1;
    store_.write(at + NOTED_AT, std::string_view(&noted, 1));
}

std::uint8_t ElementLog::tally_marks(Offset at) {
    return byte_at(at + TALLY_AT);
}

void ElementLog::set_tally_marks(Offset at, std::uint8_t marks) {
    const char byte = static_cast<char>(marks);
    store_.write(at + TALLY_AT, std::string_view(&byte, 1));
}
