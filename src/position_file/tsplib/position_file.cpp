#include "position_file/tsplib/position_file.h"

#include "position_file/tsplib/dimension_field.h"

#include <cstring>

namespace {

constexpr std::size_t POSITION_BUFFER_SIZE = std::size_t{256} * 1024;
constexpr std::size_t DIRECT_WRITE_SIZE = std::size_t{16} * 1024;

constexpr std::string_view HEADER_BEFORE_DIMENSION =
    "NAME: output\r\n"
    "COMMENT: TSP art\r\n"
    "TYPE: TSP\r\n"
    "DIMENSION: ";
constexpr std::string_view HEADER_AFTER_DIMENSION =
    "       \r\n"
    "EDGE_WEIGHT_TYPE: EUC_2D\r\n"
    "NODE_COORD_SECTION\r\n";
constexpr std::string_view END_MARK = "EOF";

static_assert(HEADER_BEFORE_DIMENSION.size() == DIMENSION_MARK);
static_assert(HEADER_AFTER_DIMENSION.find_first_not_of(' ') == DIMENSION_FIELD_WIDTH);

}  // namespace

PositionFile::PositionFile(PositionTarget& target, TextSink& console)
    : target_(target), console_(console), buffer_(POSITION_BUFFER_SIZE) {}

int PositionFile::open() {
    // Creating may wait, for the reader of a FIFO: a terminal shows what it
    // has first.
    console_.flush_before_wait();
    if (const int error = target_.create(); error != 0) {
        return error;
    }
    append(HEADER_BEFORE_DIMENSION);
    append(HEADER_AFTER_DIMENSION);
    return 0;
}

void PositionFile::append(std::string_view text) {
    std::memcpy(reserve(text.size()), text.data(), text.size());
    pending_ += text.size();
}

bool PositionFile::append_node_lines(std::string_view lines) {
    if (lines.empty()) {
        return error_ == 0;  // its data may be null, which memcpy must not be given
    }
    // Many lines go to the target as they are, with what is pending first:
    // copying them into the buffer would only cost time.
    if (lines.size() >= DIRECT_WRITE_SIZE || lines.size() > buffer_.size() - pending_) {
        flush_buffer();
        if (lines.size() >= DIRECT_WRITE_SIZE) {
            hand_on(lines.data(), lines.size());
            return error_ == 0;
        }
    }
    std::memcpy(buffer_.data() + pending_, lines.data(), lines.size());
    pending_ += lines.size();
    return error_ == 0;
}

void PositionFile::flush_buffer() {
    if (pending_ > 0) {
        hand_on(buffer_.data(), pending_);
        pending_ = 0;
    }
}

// Writes bytes to the target, unless a write has failed before.
void PositionFile::hand_on(const char* bytes, std::size_t size) {
    console_.flush_before_wait();
    if (error_ == 0) {
        error_ = target_.append(bytes, size);
        file_end_ += static_cast<off_t>(size);
    }
}

int PositionFile::finish(std::int64_t count) {
    append(END_MARK);
    flush_buffer();
    if (error_ == 0) {
        error_ = write_dimension(target_, count, file_end_);
    }
    if (error_ == 0) {
        error_ = target_.commit();
    }
    return error_;
}

void PositionFile::abandon() {
    target_.abandon();
}
