#include "extraction/drawing_sources/gzip/gzip_source.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// How many compressed bytes are read at a time.
constexpr std::size_t INPUT_SIZE = std::size_t{64} * 1024;

// The two bytes that start every gzip member.
constexpr unsigned char MAGIC_FIRST = 0x1f;
constexpr unsigned char MAGIC_SECOND = 0x8b;

// zlib's window bits for gzip members alone: the largest window, plus 16.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;

constexpr const char* TRUNCATED = "unexpected end of the compressed data";

}  // namespace

GzipSource::GzipSource(ByteSource& stored)
    : stored_(stored), input_(std::make_unique<unsigned char[]>(INPUT_SIZE)) {
    stream_.next_in = input_.get();
}

GzipSource::~GzipSource() {
    if (inflating_) {
        inflateEnd(&stream_);
    }
}

int GzipSource::open() {
    return stored_.open();
}

void GzipSource::interrupt() {
    stored_.interrupt();
}

std::string GzipSource::read_failure_text(int error) const {
    if (!failure_.empty() && error == EBADMSG) {
        return failure_;
    }
    return stored_.read_failure_text(error);
}

std::ptrdiff_t GzipSource::read_some(char* buffer, std::size_t capacity) {
    if (form_ == Form::UNKNOWN && !find_form()) {
        return -1;
    }
    if (form_ == Form::PLAIN) {
        return read_plain(buffer, capacity);
    }
    return read_inflated(buffer, capacity);
}

// Reads until the first two bytes are in, or the source ends, and tells
// the form from them. False when the source fails (errno set).
bool GzipSource::find_form() {
    while (stream_.avail_in < 2 && !input_ended_) {
        const std::ptrdiff_t got =
            stored_.read_some(reinterpret_cast<char*>(input_.get()) + stream_.avail_in,
                              INPUT_SIZE - stream_.avail_in);
        if (got < 0) {
            return false;
        }
        input_ended_ = got == 0;
        stream_.avail_in += static_cast<uInt>(got);
    }
    const bool magic =
        stream_.avail_in >= 2 && input_[0] == MAGIC_FIRST && input_[1] == MAGIC_SECOND;
    form_ = magic ? Form::COMPRESSED : Form::PLAIN;
    if (magic) {
        const int status = inflateInit2(&stream_, GZIP_WINDOW_BITS);
        inflating_ = status == Z_OK;
        if (!inflating_) {
            static_cast<void>(fail(zError(status)));
        }
    }
    return true;
}

// The bytes read to tell the form, then the source's own.
std::ptrdiff_t GzipSource::read_plain(char* buffer, std::size_t capacity) {
    if (stream_.avail_in == 0) {
        return input_ended_ ? 0 : stored_.read_some(buffer, capacity);
    }
    const std::size_t count = std::min<std::size_t>(capacity, stream_.avail_in);
    std::memcpy(buffer, stream_.next_in, count);
    stream_.next_in += count;
    stream_.avail_in -= static_cast<uInt>(count);
    return static_cast<std::ptrdiff_t>(count);
}

// Inflates into the buffer until some bytes have come out, reading the
// source as the inflation needs, or the last member has ended. Once the
// stream has failed, every read fails again.
std::ptrdiff_t GzipSource::read_inflated(char* buffer, std::size_t capacity) {
    if (!failure_.empty()) {
        errno = EBADMSG;
        return -1;
    }
    stream_.next_out = reinterpret_cast<unsigned char*>(buffer);
    stream_.avail_out = static_cast<uInt>(std::min<std::size_t>(capacity, UINT_MAX));
    const uInt room = stream_.avail_out;
    while (!finished_ && stream_.avail_out == room) {
        if (stream_.avail_in == 0 && !fill_input()) {
            return -1;
        }
        if (between_members_) {
            finished_ = !next_member_follows();
            between_members_ = false;
            continue;
        }
        if (stream_.avail_in == 0) {
            return fail(TRUNCATED);
        }
        const int status = inflate(&stream_, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            between_members_ = true;
            inflateReset(&stream_);
        } else if (status != Z_OK && status != Z_BUF_ERROR) {
            return fail(stream_.msg != nullptr ? stream_.msg : zError(status));
        }
    }
    return static_cast<std::ptrdiff_t>(room - stream_.avail_out);
}

// Reads the next block of compressed bytes once the last is used up. False
// when the source fails (errno set); at its end, input_ended_ is set and
// nothing is read.
bool GzipSource::fill_input() {
    if (input_ended_) {
        return true;
    }
    const std::ptrdiff_t got = stored_.read_some(reinterpret_cast<char*>(input_.get()), INPUT_SIZE);
    if (got < 0) {
        return false;
    }
    input_ended_ = got == 0;
    stream_.next_in = input_.get();
    stream_.avail_in = static_cast<uInt>(got);
    return true;
}

// After a member: true when more bytes follow that start as a member does
// (its first byte the magic's; zlib judges the rest), false at the end or
// before trailing bytes of another kind.
bool GzipSource::next_member_follows() const {
    return stream_.avail_in > 0 && stream_.next_in[0] == MAGIC_FIRST;
}

std::ptrdiff_t GzipSource::fail(const char* reason) {
    failure_ = reason;
    errno = EBADMSG;
    return -1;
}
