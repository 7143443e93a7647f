/*
 * Builds the failure lines from an operation, a label and a reason. The public functions choose
 * the operation and the label, which is a quoted name or the words for a standard stream, and
 * operation_line joins the parts; an errno becomes text on the way. They only return strings, so
 * printing is left to the caller.
 */
#include "front_end/messages/error_lines.h"

#include "front_end/command_line/command_line.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr std::string_view PROGRAM_PREFIX = "dravik: ";

// A name as a line shows it: in single quotes.
std::string quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

// How a drawing is named in a line: quoted, or "standard input" for "-".
std::string drawing_label(std::string_view drawing) {
    // The words stand without quotes, which tells the stream from a file that happens to have that
    // name.
    if (drawing == STANDARD_INPUT_NAME) {
        return "standard input";
    }
    return quoted(drawing);
}

// How the position file is named in a line: quoted, or "standard output"
// for "-".
std::string output_label(std::string_view path) {
    if (path == STANDARD_OUTPUT_NAME) {
        return "standard output";
    }
    return quoted(path);
}

std::string operation_line(std::string_view operation, const std::string& label,
                           std::string_view reason) {
    std::string line(PROGRAM_PREFIX);
    line += operation;
    line += ' ';
    line += label;
    line += ": ";
    line += reason;
    return line;
}

// The reason is copied into the line before this returns, so a later strerror call cannot change
// it.
std::string operation_line(std::string_view operation, const std::string& label, int error) {
    return operation_line(operation, label, std::strerror(error));
}

}  // namespace

std::string cannot_open_line(std::string_view drawing, int error) {
    // A directory gets the short form, without operation or quotes: the drawing "pics" gives
    // "dravik: pics: " and the system's words.
    if (error == EISDIR) {
        const std::string name =
            drawing == STANDARD_INPUT_NAME ? "standard input" : std::string(drawing);
        return std::string(PROGRAM_PREFIX) + name + ": " + std::strerror(error);
    }
    return operation_line("cannot open", drawing_label(drawing), error);
}

std::string cannot_read_line(std::string_view drawing, std::string_view reason) {
    return operation_line("cannot read", drawing_label(drawing), reason);
}

std::string cannot_create_line(std::string_view path, int error) {
    return operation_line("cannot create", output_label(path), error);
}

std::string cannot_write_line(std::string_view path, int error) {
    return operation_line("cannot write", output_label(path), error);
}

// A directory has no stream form, so even "-" would be quoted here.
std::string cannot_create_temporary_line(std::string_view directory, int error) {
    return operation_line("cannot create a temporary file in", quoted(directory), error);
}

std::string cannot_write_temporary_line(std::string_view directory, int error) {
    return operation_line("cannot write the temporary file in", quoted(directory), error);
}

std::string usage_problem_line(std::string_view problem) {
    return std::string(PROGRAM_PREFIX) + std::string(problem);
}
