#include "front_end/standard_streams/console.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t CONSOLE_BUFFER_SIZE = std::size_t{64} * 1024;
constexpr std::string_view CLEAR_SEQUENCE = "\x1b[H\x1b[2J";

// The width taken for a terminal that does not tell its own.
constexpr std::size_t USUAL_TERMINAL_WIDTH = 80;

// The width in columns of the terminal on `descriptor`, as it is now.
std::size_t current_terminal_width(int descriptor) {
    winsize size{};
    if (::ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return USUAL_TERMINAL_WIDTH;
    }
    return size.ws_col;
}

// True when the terminal on `descriptor` shows a carriage return as one: a
// terminal that turns it into a line end keeps every line on the screen.
bool terminal_keeps_carriage_returns(int descriptor) {
    termios settings{};
    if (::tcgetattr(descriptor, &settings) != 0) {
        return false;
    }
    return (settings.c_oflag & OPOST) == 0 || (settings.c_oflag & OCRNL) == 0;
}

// True for a line that may be left out when the next one overwrites it:
// printable characters that fit the terminal's width without reaching its
// last column, then a carriage return.
bool is_overwritable_line(std::string_view line, std::size_t width) {
    if (line.size() < 2 || line.size() > width || line.back() != '\r') {
        return false;
    }
    for (std::size_t index = 0; index + 1 < line.size(); ++index) {
        if (line[index] < ' ' || line[index] > '~') {
            return false;
        }
    }
    return true;
}

}  // namespace

Console::Console(int descriptor) : TextSink(CONSOLE_BUFFER_SIZE), descriptor_(descriptor) {
    terminal_ = ::isatty(descriptor_) == 1;
    lines_overwritten_ = terminal_ && terminal_keeps_carriage_returns(descriptor_);
    if (lines_overwritten_) {
        terminal_width_ = current_terminal_width(descriptor_);
    }
    set_watched(terminal_);
}

Console::~Console() {
    flush();
}

void Console::clear() {
    if (terminal_) {
        write(CLEAR_SEQUENCE);
        flush();
    }
}

void Console::deliver(const char* bytes, std::size_t size) {
    if (lines_overwritten_) {
        deliver_to_terminal(bytes, size);
        terminal_width_ = current_terminal_width(descriptor_);
    } else {
        write_bytes(bytes, size);
    }
}

// Writes bytes to the console's descriptor, retrying short and interrupted
// writes.
// A failure marks the console as gone and drops the bytes.
void Console::write_bytes(const char* bytes, std::size_t size) {
    while (size > 0 && !failed_) {
        const ssize_t written = ::write(descriptor_, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failed_ = true;
            return;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Cuts the bytes into lines, each ended by a carriage return or a line end
// (the last perhaps by neither), and leaves out every line that starts at
// the beginning of a screen line, may be overwritten, and is followed by
// another such line at least as long: that line covers it whole. What is
// kept is written in one go.
void Console::deliver_to_terminal(const char* bytes, std::size_t size) {
    std::string_view held;  // a kept line that the next line may still cover
    std::string kept;
    kept.reserve(size);
    std::size_t start = 0;
    while (start < size) {
        std::size_t end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        end = end < size ? end + 1 : size;
        const std::string_view line(bytes + start, end - start);
        start = end;
        const bool overwritable = at_line_start_ && is_overwritable_line(line, terminal_width_);
        if (!(overwritable && line.size() >= held.size())) {
            kept.append(held);
        }
        held = {};
        if (overwritable) {
            held = line;
        } else {
            kept.append(line);
        }
        at_line_start_ = line.back() == '\n' || line.back() == '\r';
    }
    kept.append(held);
    write_bytes(kept.data(), kept.size());
}
