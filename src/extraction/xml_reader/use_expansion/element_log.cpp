#include "extraction/xml_reader/use_expansion/element_log.h"

#include <algorithm>
#include <cstddef>

// A start is: its tag (the kind, HIDDEN_BIT, END_FIELD_BIT), its marks
// byte, with END_FIELD_BIT the end offset in 8 bytes, the lowest first; the
// line and the column as numbers of 7 bits a byte, the lowest first, the high bit set on every byte
// but the last; the count of its values; and for each value its attribute, its length as a number
// and its bytes. An end is END_TAG alone; a reference is REFERENCE_TAG and the library offset as a
// number.

namespace {

constexpr std::uint8_t HIDDEN_BIT = 0x80U;
constexpr std::uint8_t END_FIELD_BIT = 0x40U;
constexpr std::uint8_t KIND_BITS = 0x3FU;
constexpr std::uint8_t END_TAG = 0x3FU;
constexpr std::uint8_t REFERENCE_TAG = 0x3EU;
static_assert(ELEMENT_KINDS < REFERENCE_TAG);
constexpr std::size_t END_FIELD_SIZE = 8;
constexpr std::size_t END_FIELD_AT = 2;  // after the tag and the marks

constexpr std::uint8_t SEVEN_BITS = 0x7FU;
constexpr std::uint8_t MORE_BIT = 0x80U;

// The most bytes a number takes, and the fewest a shared log asks for.
constexpr std::size_t NUMBER_SIZE = 10;
constexpr std::size_t FIRST_CAPACITY = 4096;

}  // namespace

ElementLog::~ElementLog() {
    if (counted_ != 0) {
        XmlMemoryBudget::current().give_back(counted_, share_->holder);
    }
}

bool ElementLog::make_room(std::size_t bytes) {
    if (!share_ || bytes <= bytes_.capacity() - bytes_.size()) {
        return true;
    }
    if (bytes > share_->bytes) {
        return false;
    }
    // Grown by doubling, as a string grows; the old block is counted with
    // the new one while both are held.
    const std::size_t capacity =
        std::max({bytes_.size() + bytes, 2 * bytes_.capacity(), FIRST_CAPACITY});
    const std::size_t cost = XmlMemoryBudget::cost_of(capacity + 1);
    XmlMemoryBudget& budget = XmlMemoryBudget::current();
    if (!budget.take_within_share(cost, share_->holder, share_->bytes)) {
        return false;
    }
    bytes_.reserve(capacity);
    budget.give_back(counted_, share_->holder);
    counted_ = cost;
    return true;
}

bool ElementLog::make_room_for_start(const SvgElement& element, bool keep_id) {
    std::size_t size = 3 + END_FIELD_SIZE + 2 * NUMBER_SIZE;
    for (std::size_t i = 0; i < SVG_ATTRIBUTES; ++i) {
        const auto name = static_cast<SvgAttribute>(i);
        if (const std::optional<std::string_view> value = element.value(name);
            value && (keep_id || name != SvgAttribute::ID)) {
            size += 1 + NUMBER_SIZE + value->size();
        }
    }
    return make_room(size);
}

void ElementLog::release() {
    std::string().swap(bytes_);
    if (counted_ != 0) {
        XmlMemoryBudget::current().give_back(counted_, share_->holder);
        counted_ = 0;
    }
}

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
                                            std::uint64_t column, bool keep_id) {
    const Offset at = bytes_.size();
    const bool with_id = keep_id && element.value(SvgAttribute::ID).has_value();
    const auto tag = static_cast<std::uint8_t>(static_cast<std::uint8_t>(element.kind) |
                                               (element.hidden ? HIDDEN_BIT : 0U) |
                                               (with_id ? END_FIELD_BIT : 0U));
    bytes_ += static_cast<char>(tag);
    bytes_ += '\0';  // the marks
    if (with_id) {
        bytes_.append(END_FIELD_SIZE, '\0');
    }
    append_number(line);
    append_number(column);
    const std::size_t count_at = bytes_.size();
    bytes_ += '\0';
    std::uint8_t count = 0;
    for (std::size_t i = 0; i < SVG_ATTRIBUTES; ++i) {
        const auto name = static_cast<SvgAttribute>(i);
        const std::optional<std::string_view> value = element.value(name);
        if (!value || (name == SvgAttribute::ID && !with_id)) {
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

void ElementLog::append_reference(Offset library_offset) {
    bytes_ += static_cast<char>(REFERENCE_TAG);
    append_number(library_offset);
}

ElementLog::Entry ElementLog::read(Offset at) const {
    Entry entry;
    const auto tag = static_cast<std::uint8_t>(bytes_[at++]);
    if (tag == END_TAG) {
        entry.is_end = true;
        entry.next = at;
        return entry;
    }
    if (tag == REFERENCE_TAG) {
        entry.is_reference = true;
        entry.library_offset = read_number(at);
        entry.next = at;
        return entry;
    }
    entry.element.kind = static_cast<ElementKind>(tag & KIND_BITS);
    entry.element.hidden = (tag & HIDDEN_BIT) != 0;
    ++at;  // the marks
    if ((tag & END_FIELD_BIT) != 0) {
        entry.has_end = true;
        for (std::size_t i = 0; i < END_FIELD_SIZE; ++i) {
            entry.end |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[at + i]))
                         << (8 * i);
        }
        at += END_FIELD_SIZE;
    }
    entry.line = read_number(at);
    entry.column = read_number(at);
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

void ElementLog::set_end(Offset at, Offset end) {
    for (std::size_t i = 0; i < END_FIELD_SIZE; ++i) {
        bytes_[at + END_FIELD_AT + i] = static_cast<char>((end >> (8 * i)) & 0xFFU);
    }
}

std::uint8_t ElementLog::marks(Offset at) const {
    return static_cast<std::uint8_t>(bytes_[at + 1]);
}

void ElementLog::set_marks(Offset at, std::uint8_t marks) {
    bytes_[at + 1] = static_cast<char>(marks);
}
