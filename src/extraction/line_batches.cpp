#include "extraction/line_batches.h"

#include "extraction/batch_text.h"
#include "extraction/drawing_stream.h"
#include "extraction/piece_handling.h"
#include "extraction/piece_splitter.h"
#include "extraction/unreadable_bytes.h"
#include "position_file/byte_buffer.h"

#include <pthread.h>
#include <signal.h>

#include <array>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// One batch of the drawing's text and what its scan made.
struct Batch {
    explicit Batch(std::size_t capacity) : text(capacity) {}

    ByteBuffer text;
    std::size_t size = 0;    // bytes of whole pieces; in the last batch, every byte left
    bool holds_end = false;  // the last batch: its last piece may lack its line feed
    BatchConsole console;
    NodeTails nodes;
    CircleCounts counts;
    std::int64_t first_number = 0;
    bool scanned = false;   // console text, counts and node tails are made
    bool numbered = false;  // first_number is known
    bool done = false;      // the node lines are numbered: the batch can be written
};

// Scans a batch's pieces into its console text and node tails.
void scan_batch(Batch& batch) {
    batch.console.clear();
    batch.nodes.clear();
    CircleOutputTo<NodeTails> output(batch.console, batch.nodes);
    PieceSplitter splitter;
    auto handle = [&output](std::string_view piece, bool may_hold_nul) {
        return handle_piece(output, piece, may_hold_nul);
    };
    split_block(splitter, batch.text.data(), batch.size, handle);
    if (batch.holds_end) {
        split_last_piece(splitter, handle);
    }
    batch.console.flush();
    batch.counts = output.counts();
}

// The batches on their way: batch i lives in slot i % slots until it has
// been written. The helpers take the batches in order, scan them, number
// them in order (a batch's first number is known once every batch before
// it has been scanned) and mark them done; the reading thread hands them
// out and writes them.
class BatchPipeline {
  public:
    BatchPipeline(std::size_t slots, std::size_t batch_capacity) {
        for (std::size_t index = 0; index < slots; ++index) {
            slots_.push_back(std::make_unique<Batch>(batch_capacity));
        }
    }

    [[nodiscard]] std::size_t slots() const {
        return slots_.size();
    }
    Batch& slot(std::size_t index) {
        return *slots_[index % slots_.size()];
    }

    // Batch `index`, the next one, is filled: a helper may take it.
    void hand_out(std::size_t index) {
        Batch& batch = slot(index);
        batch.scanned = false;
        batch.numbered = false;
        batch.done = false;
        const std::lock_guard lock(mutex_);
        handed_out_ = index + 1;
        changed_.notify_all();
    }

    // Waits until batch `index` can be written.
    Batch& wait_until_done(std::size_t index) {
        Batch& batch = slot(index);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&batch] { return batch.done; });
        return batch;
    }

    // Sends the helpers home; batches not yet scanned stay so.
    void stop() {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }

    // A helper's work, until stop().
    void run_helper() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || taken_ < handed_out_; });
            if (stopping_) {
                return;
            }
            Batch& batch = slot(taken_++);
            lock.unlock();
            scan_batch(batch);
            lock.lock();
            batch.scanned = true;
            number_scanned_batches();
            changed_.wait(lock, [this, &batch] { return stopping_ || batch.numbered; });
            if (stopping_) {
                return;
            }
            lock.unlock();
            batch.nodes.number_lines(batch.first_number);
            lock.lock();
            batch.done = true;
            changed_.notify_all();
        }
    }

  private:
    // Gives each scanned batch, in order, the number of its first node.
    // Called with the lock held.
    void number_scanned_batches() {
        bool any = false;
        while (numbered_ < handed_out_ && slot(numbered_).scanned) {
            Batch& batch = slot(numbered_);
            batch.first_number = nodes_before_ + 1;
            batch.numbered = true;
            nodes_before_ += batch.counts.positions;
            ++numbered_;
            any = true;
        }
        if (any) {
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Batch>> slots_;
    std::size_t handed_out_ = 0;  // batches filled so far
    std::size_t taken_ = 0;       // batches a helper has taken
    std::size_t numbered_ = 0;    // batches whose first number is known
    std::int64_t nodes_before_ = 0;
    bool stopping_ = false;
};

// The helper threads, started with every signal blocked so that signals
// reach the reading thread alone (its handlers and its blocked spans stay
// in force); stopped and joined when it goes.
class HelperThreads {
  public:
    HelperThreads(BatchPipeline& pipeline, std::size_t count) : pipeline_(pipeline) {
        sigset_t all{};
        sigset_t before{};
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before);
        try {
            for (std::size_t index = 0; index < count; ++index) {
                threads_.emplace_back([&pipeline] { pipeline.run_helper(); });
            }
        } catch (const std::system_error&) {
            // Fewer helpers than asked for; with none the caller reads alone.
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;
    ~HelperThreads() {
        pipeline_.stop();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    [[nodiscard]] std::size_t count() const {
        return threads_.size();
    }

  private:
    BatchPipeline& pipeline_;
    std::vector<std::thread> threads_;
};

// Where the whole pieces of a text that begins at the start of a piece end:
// after its last line feed and every full MAX_PIECE_LENGTH bytes after it.
// For "ab\ncd" that is 3; for 450 bytes without a line feed, 398.
std::size_t whole_pieces_end(const char* text, std::size_t size) {
    const std::size_t last_line_feed = std::string_view(text, size).rfind('\n');
    const std::size_t line_start =
        last_line_feed == std::string_view::npos ? 0 : last_line_feed + 1;
    return line_start + (size - line_start) / MAX_PIECE_LENGTH * MAX_PIECE_LENGTH;
}

enum class FillEnd { MORE, END, READ_FAILED };

// Fills batches from the drawing. The bytes after a batch's whole pieces,
// fewer than MAX_PIECE_LENGTH, begin the next batch.
class BatchFiller {
  public:
    BatchFiller(ByteSource& source, TextSink& console, std::size_t batch_size)
        : source_(source), console_(console), batch_size_(batch_size) {}

    // Reads until the batch holds batch_size bytes more than were carried
    // into it, or the input ends.
    FillEnd fill(Batch& batch) {
        char* const text = batch.text.data();
        const std::size_t capacity = batch.text.size();
        mark_readable(text, capacity);
        std::memcpy(text, carried_.data(), carried_length_);
        std::size_t size = carried_length_;
        // batch_size new bytes at least: the carried bytes alone may hold no
        // whole piece. They fit, as fewer than MAX_PIECE_LENGTH are carried.
        const std::size_t wanted = carried_length_ + batch_size_;
        carried_length_ = 0;
        FillEnd end = FillEnd::MORE;
        waiting_ahead_ = false;
        while (size < wanted) {
            console_.flush_before_wait();
            const std::size_t room = capacity - size;
            const TextBlock block = read_text_into(source_, ended_, text + size, room);
            if (block.status == BlockStatus::READ_FAILED) {
                error_ = block.error;
                end = FillEnd::READ_FAILED;
                break;
            }
            if (block.status == BlockStatus::END) {
                end = FillEnd::END;
                break;
            }
            size += block.size;
            if (console_.watched() && block.size < room) {
                // The source is slow (a pipe), or at its end: what has come
                // must reach the console before the next read waits.
                waiting_ahead_ = true;
                break;
            }
        }
        batch.holds_end = end == FillEnd::END;
        batch.size = batch.holds_end ? size : whole_pieces_end(text, size);
        if (end == FillEnd::MORE) {
            carried_length_ = size - batch.size;
            std::memcpy(carried_.data(), text + batch.size, carried_length_);
        }
        mark_unreadable(text + batch.size, capacity - batch.size);
        return end;
    }

    [[nodiscard]] int error() const {
        return error_;
    }
    // True when the last batch was ended early for a watched console: the
    // next read may wait.
    [[nodiscard]] bool waiting_ahead() const {
        return waiting_ahead_;
    }

  private:
    ByteSource& source_;
    TextSink& console_;
    std::size_t batch_size_;
    bool ended_ = false;
    std::array<char, MAX_PIECE_LENGTH> carried_{};
    std::size_t carried_length_ = 0;
    int error_ = 0;
    bool waiting_ahead_ = false;
};

// Writes a scanned batch to the console and the position file; false once
// the position file has failed.
bool write_batch(const Batch& batch, TextSink& console, PositionFile& positions,
                 CircleCounts& counts) {
    console.write(batch.console.text());
    counts.positions += batch.counts.positions;
    counts.unknown += batch.counts.unknown;
    counts.cut += batch.counts.cut;
    return positions.append_node_lines(batch.nodes.lines());
}

}  // namespace

std::optional<LineReadEnd> read_line_batches(ByteSource& source, TextSink& console,
                                             PositionFile& positions, std::size_t helper_threads,
                                             std::size_t batch_size) {
    // Two slots more than helpers: one being filled, one being written.
    BatchPipeline pipeline(helper_threads + 2, batch_size + MAX_PIECE_LENGTH);
    const HelperThreads helpers(pipeline, helper_threads);
    if (helpers.count() == 0) {
        return std::nullopt;
    }
    BatchFiller filler(source, console, batch_size);
    LineReadEnd end;
    std::size_t handed_out = 0;
    std::size_t written = 0;
    // Writes the batches before `limit` that are not written yet; false
    // once the position file has failed.
    auto write_batches_before = [&](std::size_t limit) {
        for (; written < limit; ++written) {
            if (!write_batch(pipeline.wait_until_done(written), console, positions, end.counts)) {
                end.status = ConversionStatus::WRITE_FAILED;
                end.error = 0;
                return false;
            }
        }
        return true;
    };
    for (;;) {
        // The slot of batch `handed_out` is free once batch
        // handed_out - slots has been written.
        if (handed_out - written == pipeline.slots() && !write_batches_before(written + 1)) {
            return end;
        }
        Batch& batch = pipeline.slot(handed_out);
        const FillEnd filled = filler.fill(batch);
        if (batch.size > 0 || batch.holds_end) {
            pipeline.hand_out(handed_out++);
        }
        if (filled == FillEnd::READ_FAILED) {
            end.status = ConversionStatus::READ_FAILED;
            end.error = filler.error();
        }
        if (filled != FillEnd::MORE) {
            break;
        }
        if (filler.waiting_ahead() && !write_batches_before(handed_out)) {
            return end;
        }
    }
    write_batches_before(handed_out);
    return end;
}
