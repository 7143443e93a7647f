#include "front_end/console.h"

#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t CONSOLE_BUFFER_SIZE = std::size_t{64} * 1024;
constexpr std::string_view CLEAR_SEQUENCE = "\x1b[H\x1b[2J";

std::array<char, CONSOLE_BUFFER_SIZE> console_buffer;
std::size_t console_pending = 0;
bool console_terminal = false;
bool console_failed = false;

// Writes bytes to standard output, retrying short and interrupted writes.
// A failure marks the console as gone and drops the bytes.
void write_console_bytes(const char* bytes, std::size_t size) {
    while (size > 0 && !console_failed) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            console_failed = true;
            return;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

}  // namespace

void console_open() {
    console_terminal = ::isatty(STDOUT_FILENO) == 1;
}

bool console_is_terminal() {
    return console_terminal;
}

void console_clear() {
    if (console_terminal) {
        console_write(CLEAR_SEQUENCE);
        console_flush();
    }
}

void console_write(std::string_view text) {
    if (console_failed) {
        return;
    }
    if (text.size() > CONSOLE_BUFFER_SIZE - console_pending) {
        console_flush();
        if (text.size() > CONSOLE_BUFFER_SIZE) {
            write_console_bytes(text.data(), text.size());
            return;
        }
    }
    std::memcpy(console_buffer.data() + console_pending, text.data(), text.size());
    console_pending += text.size();
}

void console_flush_if_terminal() {
    if (console_terminal) {
        console_flush();
    }
}

void console_flush() {
    write_console_bytes(console_buffer.data(), console_pending);
    console_pending = 0;
}
