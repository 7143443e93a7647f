#include "extraction/line_reader/batches/batch_writer.h"

bool BatchWriter::write(const BatchOutput& output) {
    console_.write(output.console.view());
    counts_.positions += output.counts.positions;
    counts_.unknown += output.counts.unknown;
    counts_.cut += output.counts.cut;
    hints_.add_piece_counts(output.hints);
    extent_.merge(output.extent);
    const bool kept = positions_.append_node_lines(output.nodes.lines());
    // Someone who watches the console sees each batch as it is written.
    console_.flush_before_wait();
    return kept;
}
