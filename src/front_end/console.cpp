#include "front_end/console.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t CONSOLE_BUFFER_SIZE = std::size_t{64} * 1024;
constexpr std::string_view CLEAR_SEQUENCE = "\x1b[H\x1b[2J";

// The width taken for a terminal that does not tell its own.
constexpr std::size_t USUAL_TERMINAL_WIDTH = 80;
// The longest line that is held back; longer ones are always written.
constexpr std::size_t HELD_LINE_CAPACITY = 256;

std::array<char, CONSOLE_BUFFER_SIZE> console_buffer;
std::array<char, 4096> reserved_text;  // where reserved texts are put together on a terminal
std::size_t console_pending = 0;
bool console_terminal = false;
bool console_failed = false;

// On a terminal, a line that ends in a carriage return is written over by
// the next text. When the next text is another such line, at least as long,
// the first would vanish from the screen as soon as it appeared, so it is
// held back until the next text shows whether it can be left out. Only
// lines that start at the beginning of a screen line, hold printable
// characters only and fit the terminal's width are held: for them, leaving
// one out changes nothing on the screen.
bool lines_overwritten = false;  // carriage returns reach the screen as they are
std::size_t terminal_width = 0;
std::array<char, HELD_LINE_CAPACITY> held_line;
std::size_t held_length = 0;  // 0 when no line is held
bool at_line_start = false;   // where the cursor stands after everything queued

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

// Appends text to the queue, writing the queue out first when it is full.
void queue_text(std::string_view text) {
    if (text.size() > CONSOLE_BUFFER_SIZE - console_pending) {
        write_console_bytes(console_buffer.data(), console_pending);
        console_pending = 0;
        if (text.size() > CONSOLE_BUFFER_SIZE) {
            write_console_bytes(text.data(), text.size());
            return;
        }
    }
    std::memcpy(console_buffer.data() + console_pending, text.data(), text.size());
    console_pending += text.size();
}

// Queues the held line, if there is one.
void release_held_line() {
    if (held_length > 0) {
        queue_text(std::string_view(held_line.data(), held_length));
        held_length = 0;
    }
}

// The terminal's width in columns, as it is now.
std::size_t current_terminal_width() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return USUAL_TERMINAL_WIDTH;
    }
    return size.ws_col;
}

// True when the terminal shows a carriage return as one: a terminal that
// turns it into a line end keeps every line on the screen.
bool terminal_keeps_carriage_returns() {
    termios settings{};
    if (::tcgetattr(STDOUT_FILENO, &settings) != 0) {
        return false;
    }
    return (settings.c_oflag & OPOST) == 0 || (settings.c_oflag & OCRNL) == 0;
}

// True for a line that may be held: printable characters that fit the
// terminal's width without reaching its last column, then a carriage return.
bool is_holdable_line(std::string_view text) {
    if (text.size() < 2 || text.size() > HELD_LINE_CAPACITY || text.size() > terminal_width ||
        text.back() != '\r') {
        return false;
    }
    for (std::size_t index = 0; index + 1 < text.size(); ++index) {
        if (text[index] < ' ' || text[index] > '~') {
            return false;
        }
    }
    return true;
}

// Queues text for a terminal whose lines may be overwritten, holding back
// a line that the next text may overwrite whole.
void queue_for_terminal(std::string_view text) {
    if (!is_holdable_line(text)) {
        release_held_line();
        queue_text(text);
        if (!text.empty()) {
            at_line_start = text.back() == '\n' || text.back() == '\r';
        }
        return;
    }
    if (text.size() >= held_length) {
        held_length = 0;  // the held line would be overwritten at once
    }
    release_held_line();
    if (!at_line_start) {
        queue_text(text);
        at_line_start = true;
        return;
    }
    std::memcpy(held_line.data(), text.data(), text.size());
    held_length = text.size();
}

}  // namespace

void console_open() {
    console_terminal = ::isatty(STDOUT_FILENO) == 1;
    lines_overwritten = console_terminal && terminal_keeps_carriage_returns();
    if (lines_overwritten) {
        terminal_width = current_terminal_width();
    }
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
    if (lines_overwritten) {
        queue_for_terminal(text);
    } else {
        queue_text(text);
    }
}

char* console_reserve(std::size_t capacity) {
    if (console_failed || lines_overwritten) {
        return reserved_text.data();  // queued line by line on commit
    }
    if (capacity > CONSOLE_BUFFER_SIZE - console_pending) {
        console_flush();
    }
    return console_buffer.data() + console_pending;
}

void console_commit(std::size_t length) {
    if (console_failed) {
        return;
    }
    if (lines_overwritten) {
        queue_for_terminal(std::string_view(reserved_text.data(), length));
    } else {
        console_pending += length;
    }
}

void console_flush_if_terminal() {
    if (console_terminal) {
        console_flush();
    }
}

void console_flush() {
    release_held_line();
    write_console_bytes(console_buffer.data(), console_pending);
    console_pending = 0;
    if (lines_overwritten) {
        terminal_width = current_terminal_width();
    }
}
