/*
 * Compresses bytes in memory into gzip data with zlib. Whole and unfinished members share one
 * function and differ in the flush mode, while the member of repeats feeds its block in again and
 * again, so the uncompressed data is never held whole.
 */
#include "support/gzip_compression.h"

#include <zlib.h>

#include <climits>
#include <stdexcept>

namespace {

// Compresses `bytes` into a gzip member with `flush` at the end of the
// input: Z_FINISH for a whole member.
std::string deflated(std::string_view bytes, int level, int flush) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int gzip_window_bits = MAX_WBITS + 16;
    if (deflateInit2(&stream, level, Z_DEFLATED, gzip_window_bits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // There is only one deflate call, so all the output must fit at once: the bound for this input
    // and 64 bytes to spare.
    std::string compressed(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 64, '\0');
    // zlib takes the input through a pointer to non-const; it never writes.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int status = deflate(&stream, flush);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    // Z_FINISH is done only at Z_STREAM_END; the other flush leaves the stream open and returns
    // Z_OK.
    if (status != (flush == Z_FINISH ? Z_STREAM_END : Z_OK)) {
        throw std::runtime_error("deflate failed");
    }
    return compressed;
}

}  // namespace

std::string gzip_member(std::string_view bytes, int level) {
    // The input's size is later cast to zlib's unsigned int, which would cut a larger one short.
    if (bytes.size() > UINT_MAX / 2) {
        throw std::length_error("too large for one deflate call");
    }
    return deflated(bytes, level, Z_FINISH);
}

std::string gzip_member_of_repeats(std::string_view block, std::size_t times) {
    z_stream stream{};
    constexpr int gzip_window_bits = MAX_WBITS + 16;
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip_window_bits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    std::string compressed;
    char out[64 * 1024];
    // One turn more than `times`: the last gives no input and finishes the member, so 0 times
    // still makes a valid, empty one.
    for (std::size_t done = 0; done <= times; ++done) {
        const bool last = done == times;
        // zlib takes the input through a pointer to non-const; it never writes.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
        stream.avail_in = last ? 0 : static_cast<uInt>(block.size());
        int status = Z_OK;
        // A full output buffer may mean that more is waiting, so deflate is called again until it
        // leaves room; the last turn also goes on until the stream's end.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(out, sizeof out - stream.avail_out);
        } while (stream.avail_out == 0 || (last && status != Z_STREAM_END));
    }
    deflateEnd(&stream);
    return compressed;
}

// The sync flush brings out all the input up to a byte boundary, but neither a final block nor the
// trailer follows, so a reader gets every byte and then meets an early end.
std::string unfinished_gzip_member(std::string_view bytes) {
    return deflated(bytes, Z_DEFAULT_COMPRESSION, Z_SYNC_FLUSH);
}
