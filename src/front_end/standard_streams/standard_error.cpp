#include "front_end/standard_streams/standard_error.h"

#include <unistd.h>

#include <string>

void StandardError::note(std::string_view line) {
    if (sharing_console_ != nullptr) {
        sharing_console_->flush();
    }
    std::string text(line);
    text += '\n';
    // Standard error is the last resort: a failure to write it is ignored.
    const ssize_t ignored = ::write(STDERR_FILENO, text.data(), text.size());
    static_cast<void>(ignored);
}
