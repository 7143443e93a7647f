/*
 * Runs one pipeline on a group of helper threads and returns how it ended.
 */
#include "extraction/line_reader/batches/line_batches.h"

#include "extraction/line_reader/batches/batch_pipeline.h"
#include "extraction/line_reader/batches/helper_threads.h"

std::optional<ReadEnd> read_line_batches(ByteSource& source, TextSink& console,
                                         PositionFile& positions, std::size_t helper_threads,
                                         std::size_t batch_size, const CircleWriting& writing) {
    BatchPipeline pipeline(source, console, positions, helper_threads, batch_size, writing);
    // Declared after the pipeline and so destroyed first: the threads are joined before the
    // pipeline they use goes.
    HelperThreads helpers(helper_threads, [&pipeline] { pipeline.run_helper(); });
    if (helpers.count() == 0) {
        return std::nullopt;
    }
    helpers.join();
    return pipeline.end();
}
