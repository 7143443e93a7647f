#include "extraction/line_reader/batches/line_batches.h"

#include "extraction/line_reader/batches/batch_text.h"
#include "extraction/line_reader/drawing_stream.h"
#include "extraction/line_reader/piece_handling.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/line_reader/unreadable_bytes.h"
#include "extraction/shared/circle_output.h"
#include "position_file/buffers/byte_buffer.h"

#include <pthread.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The text of one batch: whole pieces, and in the last batch every byte
// left, whose last piece may lack its line feed.
struct BatchText {
    const char* bytes = nullptr;
    std::size_t size = 0;
    bool holds_end = false;
};

// What the scan of one batch makes: its console text and node lines.
struct BatchOutput {
    BatchConsole console;
    NodeTails nodes;
    CircleCounts counts;
};

// Scans a batch's pieces into its console text and node tails.
void scan_batch(const BatchText& text, BatchOutput& output) {
    output.console.clear();
    output.nodes.clear();
    CircleOutputTo<BatchConsole, NodeTails> circles(output.console, output.nodes);
    PieceSplitter splitter;
    auto handle = [&circles](std::string_view piece, bool may_hold_nul) {
        return handle_piece(circles, piece, may_hold_nul);
    };
    split_block(splitter, text.bytes, text.size, handle);
    if (text.holds_end) {
        split_last_piece(splitter, handle);
    }
    output.counts = circles.counts();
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

// Rounds of spin_briefly: about as long as one batch's turn to read or to
// write.
constexpr int SPIN_ROUNDS = 2000;

// Tells the processor that this thread only waits (x86's pause), so that
// the spinning costs its neighbours little.
inline void pause_processor() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Waits a little, without sleeping, for a change that is about to come:
// waking a sleeping thread takes longer than a batch's turn. The caller
// then checks again under the lock, and sleeps if the change has not come.
template <typename Ready>
void spin_briefly(Ready ready) {
    for (int round = 0; round < SPIN_ROUNDS && !ready(); ++round) {
        pause_processor();
    }
}

// The batches on their way. Each helper takes one batch at a time and
// carries it through: it reads it when its turn to read comes (one reads
// at a time, in the drawing's order), into memory of its own, so that the
// text and the output stay in that processor's cache; scans it; waits for
// the number of its first node (known once every batch before it has been
// scanned) and numbers its node lines; and writes them when its turn to
// write comes, in the drawing's order. The console and the position file
// are used by the thread whose turn it is to write, one at a time.
class BatchPipeline {
  public:
    BatchPipeline(BatchFiller& filler, TextSink& console, PositionFile& positions,
                  std::size_t helpers)
        : filler_(filler),
          console_(console),
          positions_(positions),
          numbering_(helpers + 1),
          write_turns_(helpers + 1) {}

    // Waits until every batch has been written, or writing failed.
    void wait_until_finished() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return stopping_ || (input_over_ && written_ == taken_); });
    }

    // Sends the helpers home.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        read_turn_.notify_all();
        batch_numbered_.notify_all();
        for (std::condition_variable& turn : write_turns_) {
            turn.notify_all();
        }
        finished_.notify_all();
    }

    // How the run ended: its status, the errno of a failed read, the counts
    // of what was written. Called once the helpers have gone.
    [[nodiscard]] ReadEnd end() const {
        ReadEnd end;
        end.counts = written_counts_;
        if (writing_failed_) {
            end.status = ReadStatus::WRITE_FAILED;
        } else if (read_end_ == FillEnd::READ_FAILED) {
            end.status = ReadStatus::READ_FAILED;
            end.error = filler_.error();
        }
        return end;
    }

    // A helper's work, until the input is over or stop(). Each wakes only
    // the threads that wait for what it has done: waking a thread costs
    // more than a batch's bookkeeping.
    void run_helper(std::size_t buffer_size) {
        ByteBuffer buffer(buffer_size);
        BatchOutput output;
        std::unique_lock lock(mutex_);
        for (;;) {
            lock.unlock();
            spin_briefly([this] { return !reading_.load(std::memory_order_acquire); });
            lock.lock();
            read_turn_.wait(lock, [this] { return stopping_ || input_over_ || !reading_; });
            if (stopping_ || input_over_) {
                return;
            }
            const std::size_t index = taken_;
            Numbering& numbering = numbering_for(index);
            numbering = Numbering{};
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
                read_turn_.notify_all();
                finished_.notify_all();
            } else {
                read_turn_.notify_one();
            }
            lock.unlock();

            scan_batch(text, output);

            lock.lock();
            numbering.scanned = true;
            numbering.positions = output.counts.positions;
            if (number_scanned_batches() && numbering_waiters_ > 0) {
                batch_numbered_.notify_all();
            }
            ++numbering_waiters_;
            batch_numbered_.wait(lock,
                                 [this, &numbering] { return stopping_ || numbering.numbered; });
            --numbering_waiters_;
            if (stopping_) {
                return;
            }
            lock.unlock();

            output.nodes.number_lines(numbering.first_number);

            spin_briefly(
                [this, index] { return written_.load(std::memory_order_acquire) == index; });
            lock.lock();
            write_turn_for(index).wait(lock,
                                       [this, index] { return stopping_ || written_ == index; });
            if (stopping_) {
                return;
            }
            lock.unlock();

            const bool written = write_batch(output);

            lock.lock();
            if (!written) {
                writing_failed_ = true;
                lock.unlock();
                stop();
                return;
            }
            written_ = index + 1;
            write_turn_for(index + 1).notify_one();
            if (input_over_ && written_ == taken_) {
                finished_.notify_all();
            }
        }
    }

  private:
    // The numbering of one batch, kept in a ring: no more batches than
    // helpers are on their way at once.
    struct Numbering {
        bool scanned = false;
        bool numbered = false;
        std::int64_t positions = 0;
        std::int64_t first_number = 0;
    };

    Numbering& numbering_for(std::size_t index) {
        return numbering_[index % numbering_.size()];
    }
    // Where the helper with batch `index` waits for its turn to write: the
    // one helper that the batch before wakes.
    std::condition_variable& write_turn_for(std::size_t index) {
        return write_turns_[index % write_turns_.size()];
    }

    // Gives each scanned batch, in order, the number of its first node;
    // true when it numbered any. Called with the lock held.
    bool number_scanned_batches() {
        const std::size_t first = numbered_;
        while (numbered_ < taken_ && numbering_for(numbered_).scanned) {
            Numbering& numbering = numbering_for(numbered_);
            numbering.first_number = nodes_before_ + 1;
            numbering.numbered = true;
            nodes_before_ += numbering.positions;
            ++numbered_;
        }
        return numbered_ != first;
    }

    // Writes a batch to the console and the position file; false once the
    // position file has failed. Called in the batch's turn to write.
    bool write_batch(const BatchOutput& output) {
        console_.write(output.console.view());
        written_counts_.positions += output.counts.positions;
        written_counts_.unknown += output.counts.unknown;
        written_counts_.cut += output.counts.cut;
        const bool kept = positions_.append_node_lines(output.nodes.lines());
        // Someone who watches the console sees each batch as it is written.
        console_.flush_before_wait();
        return kept;
    }

    BatchFiller& filler_;          // used by the thread whose turn it is to read
    TextSink& console_;            // used by the thread whose turn it is to write
    PositionFile& positions_;      // likewise
    CircleCounts written_counts_;  // likewise
    std::vector<Numbering> numbering_;
    std::mutex mutex_;
    std::condition_variable read_turn_;       // helpers wait for their turn to read
    std::condition_variable batch_numbered_;  // helpers wait for their first number
    std::vector<std::condition_variable> write_turns_;
    std::condition_variable finished_;  // the calling thread waits for the end
    std::size_t numbering_waiters_ = 0;
    // Set under the lock; read without it only to spin on (spin_briefly).
    std::atomic<bool> reading_ = false;  // a helper is reading the next batch
    bool input_over_ = false;            // the last batch has been read
    FillEnd read_end_ = FillEnd::MORE;
    bool writing_failed_ = false;
    std::size_t taken_ = 0;                 // batches read (or being read: see reading_)
    std::size_t numbered_ = 0;              // batches whose first number is known
    std::atomic<std::size_t> written_ = 0;  // batches written; likewise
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

}  // namespace

std::optional<ReadEnd> read_line_batches(ByteSource& source, TextSink& console,
                                         PositionFile& positions, std::size_t helper_threads,
                                         std::size_t batch_size) {
    BatchFiller filler(source, console.watched(), batch_size);
    BatchPipeline pipeline(filler, console, positions, helper_threads);
    {
        const HelperThreads helpers(pipeline, helper_threads, filler.capacity());
        if (helpers.count() == 0) {
            return std::nullopt;
        }
        pipeline.wait_until_finished();
    }
    return pipeline.end();
}
