#pragma once

#include "position_file/buffers/byte_buffer.h"
#include "position_file/buffers/text_sink.h"
#include "position_file/field/coordinate_field.h"
#include "position_file/tsplib/node_line.h"
#include "position_file/tsplib/node_numbers.h"
#include "position_file/tsplib/position_target.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

// The position file: a TSPLIB problem of type TSP with EUC_2D nodes, CR LF
// line ends, "EOF" with no line end at the close. The count is filled into
// the reserved DIMENSION field last. Bytes are collected in a buffer and
// handed to the target in large writes; before each, the console shows what
// it has (the user may watch it while the disk is busy).
//
// A write that fails is remembered: later writes are dropped, and the run
// asks error() after each node line, so it stops at once.
class PositionFile {
  public:
    PositionFile(PositionTarget& target, TextSink& console);

    // Creates the file and writes its header with a blank dimension field.
    // Returns 0, or the errno of the creation.
    int open();

    // Appends the node line of one accepted circle, cy written negated.
    // Returns false once a write has failed.
    // The fields are CoordinateFields or ScaledShortFields (format_node_line).
    template <typename Field>
    bool write_node_line(std::int64_t number, const Field& cx, const Field& cy) {
        char* const line = reserve(NODE_LINE_CAPACITY);
        pending_ += format_node_line(line, numbers_, number, cx, cy);
        return error_ == 0;
    }

    // The same from the fields of cx and of -cy, for a cy of any sign.
    bool write_node_line_from_negated(std::int64_t number, const CoordinateField& cx,
                                      const CoordinateField& negated_cy) {
        char* const line = reserve(NODE_LINE_CAPACITY);
        pending_ += format_node_line_from_negated(line, numbers_, number, cx, negated_cy);
        return error_ == 0;
    }

    // Appends whole node lines made elsewhere (by number_node_tail).
    // Returns false once a write has failed.
    bool append_node_lines(std::string_view lines);

    // Appends "EOF", fills in the count and makes the file the run's result.
    // Returns 0, or the errno of the write that failed.
    int finish(std::int64_t count);

    // Drops the incomplete file after a failure.
    void abandon();

    // The errno of the first write that failed, or 0.
    [[nodiscard]] int error() const {
        return error_;
    }

  private:
    char* reserve(std::size_t size) {
        if (size > buffer_.size() - pending_) {
            flush_buffer();
        }
        return buffer_.data() + pending_;
    }
    void append(std::string_view text);
    void flush_buffer();
    void hand_on(const char* bytes, std::size_t size);

    PositionTarget& target_;
    TextSink& console_;
    ByteBuffer buffer_;
    std::size_t pending_ = 0;
    NodeNumbers numbers_;  // the texts of the numbers of the lines formatted here
    off_t file_end_ = 0;
    int error_ = 0;
};
