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

// What the scan of one batch made, kept until the batch is written.
struct Batch {
    BatchConsole console;
    NodeTails nodes;
    CircleCounts counts;
    std::int64_t first_number = 0;
    bool scanned = false;   // console text, counts and node tails are made
    bool numbered = false;  // first_number is known
    bool done = false;      // the node lines are numbered: the batch can be written
};

// The text of one batch: whole pieces, and in the last batch every byte
// left, whose last piece may lack its line feed.
struct BatchText {
    const char* bytes = nullptr;
    std::size_t size = 0;
    bool holds_end = false;
};

// Scans a batch's pieces into its console text and node tails.
void scan_batch(const BatchText& text, Batch& batch) {
    batch.console.clear();
    batch.nodes.clear();
    CircleOutputTo<BatchConsole, NodeTails> output(batch.console, batch.nodes);
    PieceSplitter splitter;
    auto handle = [&output](std::string_view piece, bool may_hold_nul) {
        return handle_piece(output, piece, may_hold_nul);
    };
    split_block(splitter, text.bytes, text.size, handle);
    if (text.holds_end) {
        split_last_piece(splitter, handle);
    }
    batch.counts = output.counts();
}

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

// Reads the drawing batch after batch, for one thread at a time. The bytes
// after a batch's whole pieces, fewer than MAX_PIECE_LENGTH, begin the next
// batch.
class BatchFiller {
  public:
    BatchFiller(ByteSource& source, bool watched, std::size_t batch_size)
        : source_(source), watched_(watched), batch_size_(batch_size) {}

    // Room a batch's text needs: the carried bytes and batch_size more.
    [[nodiscard]] std::size_t capacity() const {
        return batch_size_ + MAX_PIECE_LENGTH;
    }

    // Reads the next batch into `buffer` (of capacity() bytes): at least
    // batch_size bytes more than were carried into it, unless the input
    // ends or, for a console that someone watches, a read comes short (the
    // source is slow, a pipe: what has come must not wait for more).
    FillEnd fill(ByteBuffer& buffer, BatchText& text) {
        char* const bytes = buffer.data();
        mark_readable(bytes, buffer.size());
        std::memcpy(bytes, carried_.data(), carried_length_);
        std::size_t size = carried_length_;
        // The carried bytes alone may hold no whole piece; batch_size more
        // fit, as fewer than MAX_PIECE_LENGTH are carried.
        const std::size_t wanted = carried_length_ + batch_size_;
        carried_length_ = 0;
        FillEnd end = FillEnd::MORE;
        while (size < wanted) {
            const std::size_t room = buffer.size() - size;
            const TextBlock block = read_text_into(source_, ended_, bytes + size, room);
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
            if (watched_ && block.size < room) {
                break;
            }
        }
        text.bytes = bytes;
        text.holds_end = end == FillEnd::END;
        text.size = text.holds_end ? size : whole_pieces_end(bytes, size);
        if (end == FillEnd::MORE) {
            carried_length_ = size - text.size;
            std::memcpy(carried_.data(), bytes + text.size, carried_length_);
        }
        mark_unreadable(bytes + text.size, buffer.size() - text.size);
        return end;
    }

    [[nodiscard]] int error() const {
        return error_;
    }

  private:
    ByteSource& source_;
    bool watched_;
    std::size_t batch_size_;
    bool ended_ = false;
    std::array<char, MAX_PIECE_LENGTH> carried_{};
    std::size_t carried_length_ = 0;
    int error_ = 0;
};

// The batches on their way. Batch i lives in slot i % slots until it has
// been written. A helper takes the next batch when its turn to read comes
// (one reads at a time, in the drawing's order) and its slot is free, reads
// it into a buffer of its own (so the text stays in that processor's
// cache), scans it, waits for the number of its first node (known once
// every batch before it has been scanned) and numbers its node lines. The
// calling thread writes the batches in order.
class BatchPipeline {
  public:
    BatchPipeline(BatchFiller& filler, std::size_t slots) : filler_(filler) {
        for (std::size_t index = 0; index < slots; ++index) {
            slots_.push_back(std::make_unique<Batch>());
        }
    }

    // Waits until batch `index` can be written; nullptr when the input
    // ended before it.
    Batch* wait_for_batch(std::size_t index) {
        std::unique_lock lock(mutex_);
        auto ready = [this, index] {
            return (taken_ > index && slot(index).done) || (input_over_ && index >= taken_);
        };
        writer_waiting_ = true;
        batch_done_.wait(lock, ready);
        writer_waiting_ = false;
        return taken_ > index ? &slot(index) : nullptr;
    }

    // True when batch `index` can be written without a wait.
    bool batch_ready(std::size_t index) {
        const std::lock_guard lock(mutex_);
        return taken_ > index && slot(index).done;
    }

    // Batch `index` has been written: its slot is free.
    void batch_written(std::size_t index) {
        {
            const std::lock_guard lock(mutex_);
            written_ = index + 1;
        }
        turn_came_.notify_one();
    }

    // Sends the helpers home.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        turn_came_.notify_all();
        batch_numbered_.notify_all();
    }

    // How the reading ended: FillEnd::END, or READ_FAILED with its errno.
    [[nodiscard]] FillEnd read_end() const {
        return read_end_;
    }

    // A helper's work, until the input is over or stop(). Each wakes only
    // the threads that wait for what it has done: waking a thread costs
    // more than a batch's bookkeeping.
    void run_helper(std::size_t buffer_size) {
        ByteBuffer buffer(buffer_size);
        std::unique_lock lock(mutex_);
        for (;;) {
            turn_came_.wait(lock, [this] {
                return stopping_ || input_over_ || (!reading_ && taken_ - written_ < slots_.size());
            });
            if (stopping_ || input_over_) {
                return;
            }
            const std::size_t index = taken_;
            Batch& batch = slot(index);
            batch.scanned = false;
            batch.numbered = false;
            batch.done = false;
            reading_ = true;
            lock.unlock();

            BatchText text;
            const FillEnd end = filler_.fill(buffer, text);

            lock.lock();
            reading_ = false;
            ++taken_;
            if (end != FillEnd::MORE) {
                input_over_ = true;
                read_end_ = end;
                if (writer_waiting_) {
                    batch_done_.notify_one();
                }
                turn_came_.notify_all();
            } else {
                turn_came_.notify_one();
            }
            lock.unlock();

            scan_batch(text, batch);

            lock.lock();
            batch.scanned = true;
            if (number_scanned_batches() && numbering_waiters_ > 0) {
                batch_numbered_.notify_all();
            }
            ++numbering_waiters_;
            batch_numbered_.wait(lock, [this, &batch] { return stopping_ || batch.numbered; });
            --numbering_waiters_;
            if (stopping_) {
                return;
            }
            lock.unlock();
            batch.nodes.number_lines(batch.first_number);
            lock.lock();
            batch.done = true;
            if (writer_waiting_) {
                batch_done_.notify_one();
            }
        }
    }

  private:
    Batch& slot(std::size_t index) {
        return *slots_[index % slots_.size()];
    }

    // Gives each scanned batch, in order, the number of its first node;
    // true when it numbered any. Called with the lock held.
    bool number_scanned_batches() {
        const std::size_t first = numbered_;
        while (numbered_ < taken_ && slot(numbered_).scanned) {
            Batch& batch = slot(numbered_);
            batch.first_number = nodes_before_ + 1;
            batch.numbered = true;
            nodes_before_ += batch.counts.positions;
            ++numbered_;
        }
        return numbered_ != first;
    }

    BatchFiller& filler_;  // used by the thread whose turn it is to read
    std::vector<std::unique_ptr<Batch>> slots_;
    std::mutex mutex_;
    std::condition_variable turn_came_;       // helpers wait for their turn to read
    std::condition_variable batch_numbered_;  // helpers wait for their first number
    std::condition_variable batch_done_;      // the writer waits for its next batch
    std::size_t numbering_waiters_ = 0;
    bool writer_waiting_ = false;
    bool reading_ = false;     // a helper is reading the next batch
    bool input_over_ = false;  // the last batch has been read
    FillEnd read_end_ = FillEnd::MORE;
    std::size_t taken_ = 0;     // batches read (or being read: see reading_)
    std::size_t numbered_ = 0;  // batches whose first number is known
    std::size_t written_ = 0;   // batches written
    std::int64_t nodes_before_ = 0;
    bool stopping_ = false;
};

// The helper threads, started with every signal blocked so that signals
// reach the calling thread alone (its handlers and its blocked spans stay
// in force); stopped and joined when it goes.
class HelperThreads {
  public:
    HelperThreads(BatchPipeline& pipeline, std::size_t count, std::size_t buffer_size)
        : pipeline_(pipeline) {
        sigset_t all{};
        sigset_t before{};
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before);
        try {
            for (std::size_t index = 0; index < count; ++index) {
                threads_.emplace_back(
                    [&pipeline, buffer_size] { pipeline.run_helper(buffer_size); });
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

// Writes a scanned batch to the console and the position file; false once
// the position file has failed.
bool write_batch(const Batch& batch, TextSink& console, PositionFile& positions,
                 CircleCounts& counts) {
    console.write(batch.console.view());
    counts.positions += batch.counts.positions;
    counts.unknown += batch.counts.unknown;
    counts.cut += batch.counts.cut;
    return positions.append_node_lines(batch.nodes.lines());
}

}  // namespace

std::optional<LineReadEnd> read_line_batches(ByteSource& source, TextSink& console,
                                             PositionFile& positions, std::size_t helper_threads,
                                             std::size_t batch_size) {
    BatchFiller filler(source, console.watched(), batch_size);
    // A slot for each helper's batch, and two for batches scanned ahead of
    // the writer.
    BatchPipeline pipeline(filler, helper_threads + 2);
    const HelperThreads helpers(pipeline, helper_threads, filler.capacity());
    if (helpers.count() == 0) {
        return std::nullopt;
    }
    LineReadEnd end;
    for (std::size_t index = 0;; ++index) {
        if (!pipeline.batch_ready(index)) {
            // A terminal shows what has come while the run waits.
            console.flush_before_wait();
        }
        const Batch* const batch = pipeline.wait_for_batch(index);
        if (batch == nullptr) {
            break;
        }
        if (!write_batch(*batch, console, positions, end.counts)) {
            end.status = ConversionStatus::WRITE_FAILED;
            return end;
        }
        pipeline.batch_written(index);
    }
    if (pipeline.read_end() == FillEnd::READ_FAILED) {
        end.status = ConversionStatus::READ_FAILED;
        end.error = filler.error();
    }
    return end;
}
