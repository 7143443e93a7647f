#pragma once

#include "extraction/shared/byte_source.h"

#include <zlib.h>

#include <cstddef>
#include <memory>
#include <string>

// A drawing as its source holds it, or, when the source's first two bytes
// are the gzip magic (1f 8b), inflated by zlib: the bytes gunzip would
// write, member after member. What follows the last member without another
// magic is left unread, as gunzip leaves trailing garbage. The inflation
// goes block by block into the reader's own buffer, so a drawing that
// inflates to any size takes the same memory: zlib's state, its 32 KiB
// window and one block of the compressed bytes.
//
// A compressed stream that is corrupt or ends too soon is a failed read:
// -1 with errno EBADMSG, and read_failure_text says why in zlib's words, or
// "unexpected end of the compressed data". The source's own failures,
// interruption among them, pass through as they are.
class GzipSource final : public ByteSource {
  public:
    // Reads `stored`, which must outlive this source.
    explicit GzipSource(ByteSource& stored);
    ~GzipSource() override;
    GzipSource(const GzipSource&) = delete;
    GzipSource& operator=(const GzipSource&) = delete;

    int open() override;
    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override;
    // Interrupts the stored source, from any thread.
    void interrupt() override;
    [[nodiscard]] std::string read_failure_text(int error) const override;

    // True once the first bytes have been found to be gzip's.
    [[nodiscard]] bool compressed() const {
        return form_ == Form::COMPRESSED;
    }

  private:
    enum class Form : unsigned char { UNKNOWN, PLAIN, COMPRESSED };

    [[nodiscard]] bool find_form();
    std::ptrdiff_t read_plain(char* buffer, std::size_t capacity);
    std::ptrdiff_t read_inflated(char* buffer, std::size_t capacity);
    [[nodiscard]] bool fill_input();
    [[nodiscard]] bool next_member_follows() const;
    std::ptrdiff_t fail(const char* reason);

    // Fields below are touched only by the one thread that reads at a time
    // (the reading turn orders the helpers' reads); interrupt() reads none.
    ByteSource& stored_;
    std::unique_ptr<unsigned char[]> input_;  // compressed bytes read, not yet inflated
    z_stream stream_{};                       // its next_in and avail_in are input_'s rest
    bool inflating_ = false;                  // stream_ was set up by inflateInit2
    bool input_ended_ = false;                // the stored source has given its end
    bool between_members_ = false;            // a member has ended; none has started since
    bool finished_ = false;                   // nothing more is given
    Form form_ = Form::UNKNOWN;
    std::string failure_;  // why the compressed stream failed, or empty
};
