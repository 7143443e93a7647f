/*
 * Connects the XML reader to the output for circles and turns its outcome into a ReadEnd. Bytes
 * come in through a source that flushes the console before each read; circles and notes come back
 * through a handler that passes them to CircleOutput and to a limited note sink. Once reading
 * ends, the limited notes are finished first, and then a refusal's own note is written. Counts and
 * extent are returned for every outcome, so a failed read still reports what was handed on before
 * it.
 */
#include "extraction/xml_reader/xml_circles.h"

#include "extraction/shared/circle_output.h"
#include "extraction/xml_reader/notes/limited_notes.h"
#include "extraction/xml_reader/placed_note.h"
#include "extraction/xml_reader/unscalable_circle.h"
#include "extraction/xml_reader/xml_drawing.h"

#include <string>

namespace {

// The XML reader's circles, handed to the output the default reader uses.
class CircleOutputHandler final : public XmlCircleHandler {
  public:
    CircleOutputHandler(CircleOutput& output, NoteSink& notes, std::string_view name, double factor)
        : output_(output), notes_(notes), name_(name), factor_(factor) {}

    bool circle(double cx, double cy, double r) override {
        // A circle whose scaled position would not be finite is noted and counted as unknown, and
        // reading goes on. Only accept_values can make this return false.
        if (!output_.scales_to_finite(cx, cy)) {
            notes_.note(unscalable_circle_note(name_, cx, cy, factor_));
            output_.report_unknown();
            return true;
        }
        return output_.accept_values(cx, cy, r);
    }
    bool unknown_circle() override {
        output_.report_unknown();
        return true;
    }
    void note(std::string_view line) override {
        notes_.note(line);
    }

  private:
    CircleOutput& output_;
    NoteSink& notes_;
    // A view, not a copy: the name must outlive the handler.
    std::string_view name_;
    double factor_;
};

// The source, with the console shown before every read, as the line reader
// does before it waits for a block: a terminal keeps up with the drawing.
class ConsoleShowingSource final : public ByteSource {
  public:
    ConsoleShowingSource(ByteSource& source, TextSink& console)
        : source_(source), console_(console) {}

    int open() override {
        return source_.open();
    }
    std::ptrdiff_t read_some(char* buffer, std::size_t capacity) override {
        // Comes before the read because that call may block, and output still buffered would stay
        // unseen until it returned.
        console_.flush_before_wait();
        return source_.read_some(buffer, capacity);
    }

  private:
    ByteSource& source_;
    TextSink& console_;
};

}  // namespace

ReadEnd read_xml_circles(std::string_view name, ByteSource& source, TextSink& console,
                         NoteSink& notes, PositionFile& positions, const CircleWriting& writing,
                         std::string_view language) {
    CircleOutput output(console, positions, writing);
    // The notes on the elements, a few of each kind; the refusal's below
    // comes after the lines that count the rest.
    LimitedNotes element_notes(notes, name);
    CircleOutputHandler handler(output, element_notes, name, scale_factor(writing));
    ConsoleShowingSource shown(source, console);
    const XmlOutcome outcome =
        read_xml_drawing(shown, name, handler, XML_MEMORY_LIMIT, {}, language);
    // Must precede the switch, whose refusal note is to stand after the summary of the element
    // notes.
    element_notes.finish();
    switch (outcome.status) {
        case XmlStatus::DONE:
            return {ReadStatus::READ, 0, output.counts(), output.extent(), {}, outcome.left_out};
        case XmlStatus::READ_FAILED:
            return {ReadStatus::READ_FAILED, outcome.error, output.counts(), output.extent(), {},
                    outcome.left_out};
        case XmlStatus::MALFORMED:
        case XmlStatus::TOO_LARGE:
        case XmlStatus::TOO_MANY_USED:
        case XmlStatus::SPILL_FAILED:
            // Goes to notes directly rather than through element_notes, so the limit on element
            // notes cannot hold back the reason for the refusal.
            notes.note(placed_note(name, outcome.line, outcome.column, outcome.message));
            return {ReadStatus::REFUSED, 0, output.counts(), output.extent(), {}, outcome.left_out};
        // The handler returns false only when accept_values does, so a stop is reported as a
        // failed write.
        case XmlStatus::STOPPED:
            return {ReadStatus::WRITE_FAILED, 0,  output.counts(),
                    output.extent(),          {}, outcome.left_out};
    }
    // A status that no case above names ends as a refusal too, but without a note.
    return {ReadStatus::REFUSED, 0, output.counts(), output.extent(), {}, outcome.left_out};
}
