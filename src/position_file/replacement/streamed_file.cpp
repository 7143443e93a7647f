/*
 * All writing and reading back goes to the temporary file, so the count can be filled in at an
 * earlier offset before the stream sees a byte. commit() then copies the result and closes the
 * temporary file whether or not the copy worked. Errors of the temporary file pass through
 * on_temporary_file, which sets a flag that stays set; stream errors bypass it, so the owner can
 * tell whose failure it was.
 */
#include "position_file/replacement/streamed_file.h"

#include "position_file/replacement/descriptor_io.h"
#include "position_file/replacement/unnamed_temporary_file.h"

#include <unistd.h>
#include <cerrno>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t COPY_CHUNK_SIZE = std::size_t{256} * 1024;

}  // namespace

StreamedFile::StreamedFile(int stream) : stream_(stream) {}

StreamedFile::~StreamedFile() {
    abandon();
}

int StreamedFile::create() {
    temporary_directory_ = temporary_files_directory();
    const UnnamedFile file = open_unnamed_temporary_file(temporary_directory_);
    // After a failure this is -1, which abandon() takes as nothing to close.
    temporary_ = file.descriptor;
    return on_temporary_file(file.error);
}

int StreamedFile::append(const char* bytes, std::size_t size) {
    return on_temporary_file(write_all(temporary_, bytes, size));
}

int StreamedFile::write_at(const char* bytes, std::size_t size, off_t offset) {
    return on_temporary_file(write_all_at(temporary_, bytes, size, offset));
}

int StreamedFile::read_at(char* bytes, std::size_t size, off_t offset) {
    return on_temporary_file(read_all_at(temporary_, bytes, size, offset));
}

// Notes a failure of the temporary file, for temporary_file_failed(), and
// passes the error on.
int StreamedFile::on_temporary_file(int error) {
    if (error != 0) {
        temporary_file_failed_ = true;
    }
    return error;
}

int StreamedFile::commit() {
    const int error = copy_into_stream();
    abandon();
    return error;
}

// Copies the temporary file from its start into the stream, chunk by
// chunk, to its end.
int StreamedFile::copy_into_stream() {
    std::vector<char> chunk(COPY_CHUNK_SIZE);
    off_t offset = 0;
    for (;;) {
        // The appends left the descriptor's own offset at the end of the file, so the copy keeps
        // its own, starting at 0.
        const ssize_t got = ::pread(temporary_, chunk.data(), chunk.size(), offset);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return on_temporary_file(errno);
        }
        if (got == 0) {
            return 0;
        }
        // Only the bytes just read are sent, as the last chunk is usually shorter than the buffer.
        // A failure here can leave the stream with part of the file.
        if (const int error = write_all(stream_, chunk.data(), static_cast<std::size_t>(got));
            error != 0) {
            return error;
        }
        offset += got;
    }
}

void StreamedFile::abandon() {
    // Setting the descriptor to -1 lets the destructor run after commit() or an earlier abandon()
    // without closing it twice.
    if (temporary_ >= 0) {
        ::close(std::exchange(temporary_, -1));
    }
}
