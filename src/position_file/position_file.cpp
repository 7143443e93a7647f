/*
 * Writes the position file through one static buffer: opening it puts down a header with a blank
 * dimension field, node lines are appended, and finishing adds the end mark and fills in the
 * count, known only then. Descriptor, buffer and byte counts are shared by all functions, so one
 * file can be open at a time, and the calls must come in the order open, node lines, finish. A
 * failed write removes the file and ends the run.
 */
#include "position_file/position_file.h"

#include "front_end/console.h"
#include "front_end/end_program.h"
#include "position_file/dimension_field.h"
#include "position_file/node_line.h"

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t POSITION_BUFFER_SIZE = std::size_t{256} * 1024;

constexpr std::string_view HEADER_BEFORE_DIMENSION =
    "NAME: output\r\n"
    "COMMENT: TSP art\r\n"
    "TYPE: TSP\r\n"
    "DIMENSION: ";
// The count is later written over these blanks from the left; those it does not reach stay as
// trailing blanks.
constexpr std::string_view HEADER_AFTER_DIMENSION =
    "       \r\n"
    "EDGE_WEIGHT_TYPE: EUC_2D\r\n"
    "NODE_COORD_SECTION\r\n";
constexpr std::string_view END_MARK = "EOF";

// write_dimension writes at this fixed offset, so the text before it must end exactly there: 14 +
// 18 + 11 + 11 = 54 bytes. A change to the header lines has to change the mark too.
static_assert(HEADER_BEFORE_DIMENSION.size() == DIMENSION_MARK);

int position_descriptor = -1;
std::array<char, POSITION_BUFFER_SIZE> position_buffer;
std::size_t position_pending = 0;
// Counts only bytes already handed to the system, not those still pending in the buffer.
off_t position_file_end = 0;

// Ends the run after a failed write: the incomplete file is removed.
[[noreturn]] void fail_writing(int error) {
    // The error arrives as a parameter because closing and unlinking here can overwrite errno.
    abandon_position_file();
    std::string message = " tsp file could not be written (";
    message += std::strerror(error);
    message += ")...\n";
    end_program(message, EXIT_FILE_FAILED);
}

// Writes out the buffered bytes.
void flush_position_buffer() {
    console_flush_if_terminal();
    const char* bytes = position_buffer.data();
    std::size_t left = position_pending;
    while (left > 0) {
        const ssize_t written = ::write(position_descriptor, bytes, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail_writing(errno);
        }
        bytes += written;
        left -= static_cast<std::size_t>(written);
        position_file_end += written;
    }
    position_pending = 0;
}

// Makes room for `size` more bytes in the buffer.
char* reserve_position_bytes(std::size_t size) {
    // The pending count is not advanced here; the caller adds what it really used. With 262000 of
    // 262144 bytes pending, a request for 200 flushes first. `size` must not exceed the whole
    // buffer.
    if (size > POSITION_BUFFER_SIZE - position_pending) {
        flush_position_buffer();
    }
    return position_buffer.data() + position_pending;
}

void append_position_text(std::string_view text) {
    std::memcpy(reserve_position_bytes(text.size()), text.data(), text.size());
    position_pending += text.size();
}

}  // namespace

void open_position_file() {
    // Opened for reading too: a count that widens the dimension field moves
    // the rest of the file, which is read back for that.
    position_descriptor = ::open(POSITION_FILE_NAME, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (position_descriptor < 0) {
        end_program("tsp file could no be opened...\n", EXIT_FILE_FAILED);
    }
    position_pending = 0;
    position_file_end = 0;
    append_position_text(HEADER_BEFORE_DIMENSION);
    append_position_text(HEADER_AFTER_DIMENSION);
}

void write_node_line(std::int64_t number, std::string_view cx_field, std::string_view cy_field) {
    // The longest possible line is reserved, but only its real length is counted, so the next line
    // starts right behind it.
    char* line = reserve_position_bytes(NODE_LINE_CAPACITY);
    position_pending += format_node_line(line, number, cx_field, cy_field);
}

void write_short_node_line(std::int64_t number, ShortField cx_field, ShortField cy_field) {
    char* line = reserve_position_bytes(NODE_LINE_CAPACITY);
    position_pending += format_node_line_from_short_fields(line, number, cx_field, cy_field);
}

void finish_position_file(std::int64_t count) {
    append_position_text(END_MARK);
    // The flush must come first: it makes position_file_end the true file length, which
    // write_dimension needs to move the whole tail.
    flush_position_buffer();
    if (!write_dimension(position_descriptor, count, position_file_end)) {
        fail_writing(errno);
    }
    const int descriptor = position_descriptor;
    // Cleared before closing, so that abandon_position_file, reached through a failed close, does
    // not close the same descriptor again.
    position_descriptor = -1;
    if (::close(descriptor) != 0) {
        fail_writing(errno);
    }
}

void abandon_position_file() {
    if (position_descriptor >= 0) {
        ::close(position_descriptor);
        position_descriptor = -1;
    }
    ::unlink(POSITION_FILE_NAME);
}
