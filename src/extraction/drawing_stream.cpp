#include "extraction/drawing_stream.h"

#include "extraction/text_filter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

DrawingStream start_drawing_stream(int descriptor, std::size_t block_size) {
    DrawingStream stream;
    stream.descriptor = descriptor;
    stream.block.resize(block_size);
    return stream;
}

bool open_drawing(DrawingStream& stream, const std::string& file_name, std::size_t block_size) {
    const int descriptor = ::open(file_name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        ::close(descriptor);
        errno = error;
        return false;
    }
    stream = start_drawing_stream(descriptor, block_size);
    return true;
}

TextBlock read_text_block(DrawingStream& stream) {
    while (!stream.ended) {
        const ssize_t got = ::read(stream.descriptor, stream.block.data(), stream.block.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return TextBlock{BlockStatus::READ_FAILED, nullptr, 0, errno};
        }
        if (got == 0) {
            stream.ended = true;
            break;
        }
        const FilteredBlock filtered =
            filter_text_block(stream.block.data(), static_cast<std::size_t>(got));
        stream.ended = filtered.input_ended;
        if (filtered.size > 0) {
            return TextBlock{BlockStatus::TEXT, stream.block.data(), filtered.size, 0};
        }
    }
    return TextBlock{BlockStatus::END, nullptr, 0, 0};
}

void close_drawing(DrawingStream& stream) {
    if (stream.descriptor >= 0) {
        ::close(stream.descriptor);
        stream.descriptor = -1;
    }
}
