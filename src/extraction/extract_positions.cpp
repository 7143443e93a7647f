#include "extraction/extract_positions.h"

#include "extraction/circle_fields.h"
#include "extraction/circle_queue.h"
#include "extraction/drawing_stream.h"
#include "extraction/progress_line.h"
#include "extraction/scan_drawing.h"
#include "front_end/console.h"
#include "front_end/end_program.h"
#include "position_file/position_file.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <string_view>
#include <system_error>
#include <thread>

std::int64_t position_count = 0;

namespace {

constexpr std::string_view INPUT_NOT_VALID = " input not valid...\n";
constexpr std::string_view UNKNOWN_LINE = " unknown position...\n";

// Writes what one circle piece gives: a node and its progress line for a
// complete circle, an unknown line for one that lacks a value.
void write_circle(const CircleAttributes& circle) {
    if (!is_complete(circle)) {
        console_write(UNKNOWN_LINE);
        return;
    }
    CircleFields fields;
    format_circle_fields(circle, fields);
    char* const progress = console_reserve(PROGRESS_LINE_CAPACITY);
    console_commit(format_progress_line_from_fields(progress, fields.cx(), fields.cy(), fields.r()));
    write_node_line(position_count + 1, fields.cx(), fields.cy());
    ++position_count;
}

// Writes the circles of a batch, then lets a terminal show them.
void write_batch(const CircleBatch& batch) {
    for (std::size_t index = 0; index < batch.count; ++index) {
        write_circle(batch.circles[index]);
    }
    console_flush_if_terminal();
}

struct ReadingEnd {
    BatchEnd end;
    int error;
};

// Writes the batches of the scanning thread as they come, up to the last.
ReadingEnd write_scanned_batches(CircleQueue& queue) {
    for (;;) {
        const CircleBatch& batch = wait_for_full_batch(queue);
        write_batch(batch);
        const ReadingEnd reading{batch.end, batch.error};
        give_back_batch(queue);
        if (reading.end != BatchEnd::MORE) {
            return reading;
        }
    }
}

// Scans and writes on this thread alone, for when no thread can be started.
ReadingEnd scan_and_write(DrawingStream& drawing, CircleQueue& queue) {
    queue.write_at_once = write_batch;
    scan_drawing(drawing, queue);
    const CircleBatch& last = queue.slots[(queue.handed_over - 1) % CIRCLE_QUEUE_SLOTS];
    return {last.end, last.error};
}

// Ends the run when the drawing cannot be read to its end.
[[noreturn]] void fail_reading(const std::string& file_name, int error) {
    console_write(" file ");
    console_write(file_name);
    console_write(" could not be read (");
    console_write(std::strerror(error));
    console_write(")...\n");
    abandon_position_file();
    end_program(INPUT_NOT_VALID, EXIT_FILE_FAILED);
}

void print_summary() {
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

    // The drawing is read and scanned on a thread of its own while this one
    // writes. That thread uses only the queue and the drawing, which live
    // here to the end of the program, so a run that ends early on a write
    // failure may leave it behind.
    console_flush_if_terminal();
    CircleQueue queue;
    std::thread scanner;
    try {
        scanner = std::thread(scan_drawing, std::ref(drawing), std::ref(queue));
    } catch (const std::system_error&) {
        // No thread to be had (a process or memory limit): scan here.
    }
    ReadingEnd reading{};
    if (scanner.joinable()) {
        reading = write_scanned_batches(queue);
        scanner.join();
    } else {
        reading = scan_and_write(drawing, queue);
    }
    if (reading.end == BatchEnd::READ_FAILED) {
        fail_reading(file_name, reading.error);
    }

    print_summary();
    finish_position_file(position_count);
}
