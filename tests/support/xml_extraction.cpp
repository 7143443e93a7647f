/*
 * Runs a drawing through the XML reader in the given chunks and records what it reports as an
 * ExtractionResult, so that it can be compared with the default reader's. The reader calls the
 * recorder for each circle, and the recorder appends to the result in that order.
 */
#include "support/xml_extraction.h"

#include "extraction/progress_line.h"
#include "position_file/coordinate_format.h"
#include "position_file/node_line.h"
#include "support/chunked_source.h"

#include <cstdint>
#include <string>

namespace {

std::string field_of(double value) {
    char text[COORDINATE_TEXT_CAPACITY];
    // The formatter returns the length, which alone bounds the text taken from the buffer.
    return std::string(text, format_coordinate(text, value));
}

// Writes down what the XML reader hands on as the default reader's result
// would hold it.
class ExtractionRecorder final : public XmlCircleHandler {
  public:
    // The recorder keeps a reference, so the result must outlive it.
    explicit ExtractionRecorder(ExtractionResult& result) : result_(result) {}

    bool circle(double cx, double cy, double r) override {
        ExtractionEvent event;
        event.accepted = true;
        event.cx = cx;
        event.cy = cy;
        event.r = r;
        // Both lines are made from the same cx and cy fields.
        const std::string cx_field = field_of(cx);
        const std::string cy_field = field_of(cy);
        char progress[PROGRESS_LINE_CAPACITY];
        event.progress_line.assign(
            progress, format_progress_line_from_fields(progress, cx_field, cy_field, field_of(r)));
        char node[NODE_LINE_CAPACITY];
        // Counted up before use, so nodes are numbered from 1.
        result_.node_lines.append(node, format_node_line(node, ++count_, cx_field, cy_field));
        result_.events.push_back(event);
        return true;
    }

    bool unknown_circle() override {
        // Leaves count_ alone, so the node numbers have no gap.
        result_.events.emplace_back();
        return true;
    }

    void note(std::string_view /*line*/) override {}

  private:
    ExtractionResult& result_;
    std::int64_t count_ = 0;
};

}  // namespace

ExtractionResult xml_extraction(std::string_view drawing, const Chunking& chunking,
                                XmlStatus* status) {
    ExtractionResult result;
    ChunkedSource source(drawing, chunking);
    ExtractionRecorder recorder(result);
    const XmlOutcome outcome = read_xml_drawing(source, "drawing.svg", recorder);
    // Events recorded before the reader stopped are returned whatever the outcome; only the status
    // tells how it ended.
    if (status != nullptr) {
        *status = outcome.status;
    }
    return result;
}
