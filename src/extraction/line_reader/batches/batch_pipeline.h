#pragma once

#include "extraction/line_reader/batches/batch_filler.h"
#include "extraction/line_reader/batches/batch_numbering.h"
#include "extraction/line_reader/batches/batch_text.h"
#include "extraction/line_reader/batches/batch_writer.h"
#include "extraction/line_reader/batches/ticket_gate.h"
#include "extraction/shared/byte_source.h"
#include "extraction/shared/circle_writing.h"
#include "extraction/shared/read_end.h"
#include "position_file/buffers/byte_buffer.h"
#include "position_file/buffers/text_sink.h"
#include "position_file/tsplib/position_file.h"

#include <atomic>
#include <cstddef>

// The batches on their way, carried through by the helper threads. Each
// helper takes one batch at a time, its ticket the batch's index, and
// carries it through: it reads it in its turn to read (one reads at a time,
// in the drawing's order) into memory of its own, so that the text and what
// is made of it stay in that processor's cache; scans it; learns the number
// of its first node in its turn to count and numbers its node lines; and
// writes them in its turn to write, in the drawing's order. The console and
// the position file get the same bytes as from the reading on one thread.
//
// When writing fails the run stops at once: every turn is closed and the
// source is interrupted, so that a helper waiting for input that may never
// come (a pipe kept open) returns as well.
class BatchPipeline {
  public:
    // For at most `helpers` helper threads, batches of about `batch_size`
    // bytes, circles written as `writing` says.
    BatchPipeline(ByteSource& source, TextSink& console, PositionFile& positions,
                  std::size_t helpers, std::size_t batch_size, const CircleWriting& writing);

    // A helper's work, until the input is over or the run stops.
    void run_helper();

    // How the run ended: its status, the errno of a failed read, the counts
    // of what was written. Called once the helpers have ended.
    [[nodiscard]] ReadEnd end() const;

  private:
    BatchText read_batch(std::size_t ticket, ByteBuffer& buffer);
    void stop_at_once();

    // Which thread may use what: the filler and read_end_ belong to the
    // holder of the reading turn, the writer and writing_failed_ to the
    // holder of the writing turn, and end() reads them once the helpers
    // have been joined. The gates order the turns (see ticket_gate.h).
    ByteSource& source_;  // interrupt() from any thread; read by the filler
    BatchFiller filler_;
    BatchWriter writer_;
    CircleWriting writing_;  // read by every helper, never changed
    // Hands out the batches' indices; taking one orders nothing else, so
    // memory_order_relaxed.
    std::atomic<std::size_t> tickets_ = 0;
    TicketGate reading_turns_;
    BatchNumbering numbering_;
    TicketGate writing_turns_;
    FillEnd read_end_ = FillEnd::MORE;  // set in the last reading turn
    bool writing_failed_ = false;       // set in the writing turn that failed
};
