#include "extraction/line_reader/batches/batch_pipeline.h"

#include "extraction/line_reader/batches/batch_scan.h"

#include <optional>

BatchPipeline::BatchPipeline(ByteSource& source, TextSink& console, PositionFile& positions,
                             std::size_t helpers, std::size_t batch_size,
                             const CircleWriting& writing)
    : source_(source),
      filler_(source, console.watched(), batch_size),
      writer_(console, positions),
      writing_(writing),
      reading_turns_(helpers),
      numbering_(helpers),
      writing_turns_(helpers) {}

// Every helper holds one ticket at a time, and takes its next only after
// writing its batch: the tickets that wait at a gate are fewer than the
// helpers, counted from the oldest batch not yet written, which each gate's
// turn has reached. Rings of `helpers` slots are enough.
void BatchPipeline::run_helper() {
    ByteBuffer buffer(filler_.capacity());
    BatchOutput output;
    for (;;) {
        const std::size_t ticket = tickets_.fetch_add(1, std::memory_order_relaxed);
        if (!reading_turns_.wait(ticket)) {
            return;  // the input is over, or the run stops
        }
        const BatchText text = read_batch(ticket, buffer);
        scan_batch(text, output, writing_);
        const std::optional<std::int64_t> first_number =
            numbering_.first_number(ticket, output.counts.positions, output.groups);
        if (!first_number) {
            return;
        }
        output.nodes.number_lines(*first_number);
        if (!writing_turns_.wait(ticket)) {
            return;
        }
        if (!writer_.write(output)) {
            stop_at_once();
            return;
        }
        writing_turns_.pass(ticket);
    }
}

// Reads the batch in its reading turn and ends the turn: the next batch's
// comes, or, when the input is over, none comes again.
BatchText BatchPipeline::read_batch(std::size_t ticket, ByteBuffer& buffer) {
    BatchText text;
    const FillEnd end = filler_.fill(buffer, text);
    if (end == FillEnd::MORE) {
        reading_turns_.pass(ticket);
    } else {
        read_end_ = end;
        reading_turns_.close();
    }
    return text;
}

// Called in the writing turn that failed, which is never passed on.
void BatchPipeline::stop_at_once() {
    writing_failed_ = true;
    writing_turns_.close();
    numbering_.stop();
    reading_turns_.close();
    // The helper in its reading turn may wait for bytes that never come;
    // its read fails at once now, and the failure is not reported, as
    // writing failed first.
    source_.interrupt();
}

ReadEnd BatchPipeline::end() const {
    ReadEnd end;
    end.counts = writer_.counts();
    end.hints = writer_.hints();
    numbering_.count_places(end.hints);
    end.extent = writer_.extent();
    if (writing_failed_) {
        end.status = ReadStatus::WRITE_FAILED;
    } else if (read_end_ == FillEnd::READ_FAILED) {
        end.status = ReadStatus::READ_FAILED;
        end.error = filler_.error();
    }
    return end;
}
