/*
 * Runs the extraction as one loop: each filtered block goes to the splitter, which calls
 * handle_piece, and that writes to the console and the position file at once. position_count is
 * the state they share: it numbers the nodes, is printed in the summary and goes to
 * finish_position_file, so those two steps come after the last piece. A drawing that cannot be
 * opened ends the run before the position file is opened.
 */
#include "extraction/extract_positions.h"

#include "extraction/circle_fields.h"
#include "extraction/circle_piece.h"
#include "extraction/drawing_stream.h"
#include "extraction/piece_splitter.h"
#include "extraction/progress_line.h"
#include "front_end/console.h"
#include "front_end/end_program.h"
#include "position_file/position_file.h"

#include <charconv>
#include <cstring>
#include <string_view>

std::int64_t position_count = 0;

namespace {

constexpr std::string_view INPUT_NOT_VALID = " input not valid...\n";
constexpr std::string_view UNKNOWN_LINE = " unknown position...\n";

// Handles one piece as read: a node for a complete circle piece, an unknown
// line for an incomplete one, nothing for any other piece. A piece that may
// hold a NUL byte has its text cut there first.
void handle_piece(std::string_view piece, bool may_hold_nul) {
    CircleAttributes circle;
    switch (examine_piece(piece, circle, may_hold_nul)) {
        case PieceKind::CIRCLE: {
            // Short fields go into both lines as they stand; other circles are formatted first.
            // Either way the node is written before it is counted: with position_count at 4, node
            // 5 is written and the count becomes 5.
            if (has_short_fields(circle)) {
                char* const progress = console_reserve(PROGRESS_LINE_CAPACITY);
                console_commit(format_progress_line_from_short_fields(
                    progress, circle.cx_field, circle.cy_field, circle.r_field));
                write_short_node_line(position_count + 1, circle.cx_field, circle.cy_field);
                ++position_count;
                break;
            }
            CircleFields fields;
            format_circle_fields(circle, fields);
            char* const progress = console_reserve(PROGRESS_LINE_CAPACITY);
            console_commit(
                format_progress_line_from_fields(progress, fields.cx(), fields.cy(), fields.r()));
            write_node_line(position_count + 1, fields.cx(), fields.cy());
            ++position_count;
            break;
        }
        case PieceKind::UNKNOWN:
            console_write(UNKNOWN_LINE);
            break;
        case PieceKind::IGNORED:
            break;
    }
}

// Ends the run when the drawing cannot be read to its end.
[[noreturn]] void fail_reading(const std::string& file_name, int error) {
    console_write(" file ");
    console_write(file_name);
    console_write(" could not be read (");
    console_write(std::strerror(error));
    console_write(")...\n");
    // Comes before end_program, which does not return.
    abandon_position_file();
    end_program(INPUT_NOT_VALID, EXIT_FILE_FAILED);
}

void print_summary() {
    // The longest 64-bit value takes 20 characters with its sign, so to_chars always has room and
    // its error code needs no check.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, position_count).ptr;
    console_write(" number of positions: ");
    console_write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    console_write("                  \n");
}

}  // namespace

void extract_positions(const std::string& file_name) {
    console_write(" file: ");
    console_write(file_name);
    console_write("\n");

    DrawingStream drawing;
    if (!open_drawing(drawing, file_name, DRAWING_BLOCK_SIZE)) {
        console_write(" file ");
        console_write(file_name);
        console_write(" not valid...\n");
        end_program(INPUT_NOT_VALID, EXIT_FILE_FAILED);
    }
    open_position_file();

    PieceSplitter splitter;
    for (;;) {
        // The read below may wait for input, so a terminal gets its pending text first.
        console_flush_if_terminal();
        const TextBlock block = read_text_block(drawing);
        if (block.status == BlockStatus::READ_FAILED) {
            fail_reading(file_name, block.error);
        }
        if (block.status == BlockStatus::END) {
            break;
        }
        // The block's bytes last only until the next read; the splitter lives outside the loop
        // because a piece may run on into the next block.
        split_block(splitter, block.bytes, block.size, handle_piece);
    }
    // Handles a last piece that has no line feed; without this its circle would be missing from
    // the file and the count.
    split_last_piece(splitter, handle_piece);
    close_drawing(drawing);

    print_summary();
    finish_position_file(position_count);
}
