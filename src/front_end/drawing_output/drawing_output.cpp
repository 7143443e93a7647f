/*
 * Writes a finished text either straight to standard output or through a ReplacedFile, and turns
 * the errno value of the first step that fails into a message for the caller.
 */
#include "front_end/drawing_output/drawing_output.h"

#include "position_file/replacement/descriptor_io.h"
#include "position_file/replacement/replaced_file.h"

#include <unistd.h>

#include <cstring>

namespace {

std::string cannot_be_written(const std::string& name, int error) {
    return name + ": cannot be written (" + std::strerror(error) + ")";
}

// Creates, fills and commits the file; gives 0 or the errno of the failure,
// the file abandoned (by its destructor) after one.
int write_replaced(ReplacedFile& file, std::string_view text) {
    if (const int error = file.create(); error != 0) {
        return error;
    }
    if (const int error = file.append(text.data(), text.size()); error != 0) {
        return error;
    }
    // Reached only when both steps above gave 0, so a text whose append failed is never committed.
    return file.commit();
}

}  // namespace

std::optional<std::string> write_drawing(const std::string& output, std::string_view text) {
    if (output == DRAWING_TO_STANDARD_OUTPUT) {
        // Nothing is staged here: bytes that went out before a failure stay out.
        if (const int error = write_all(STDOUT_FILENO, text.data(), text.size()); error != 0) {
            return cannot_be_written("standard output", error);
        }
        return std::nullopt;
    }
    ReplacedFile file(output);
    if (const int error = write_replaced(file, text); error != 0) {
        return cannot_be_written(output, error);
    }
    return std::nullopt;
}
