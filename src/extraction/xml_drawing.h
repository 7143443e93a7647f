#pragma once

#include "extraction/byte_source.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reading a drawing as XML (the --xml reader): every circle element that the
// drawing shows, whatever its layout, at the position where it is drawn.

// What the XML reader hands on, circle by circle, in document order.
class XmlCircleHandler {
  public:
    XmlCircleHandler() = default;
    XmlCircleHandler(const XmlCircleHandler&) = delete;
    XmlCircleHandler& operator=(const XmlCircleHandler&) = delete;
    virtual ~XmlCircleHandler() = default;

    // A circle with its centre in the root's user units, cy as drawn (not
    // negated), and its radius as shown; all three are finite. Returns false to stop reading
    // (the position file failed); the reader then returns STOPPED.
    virtual bool circle(double cx, double cy, double r) = 0;
    // A circle whose position cannot be known (a value that is not a number).
    virtual bool unknown_circle() = 0;
    // A note for standard error: one line, without its line end, such as
    // "drawing.svg:12:5: cx="50%" is not a number dravik can place".
    virtual void note(std::string_view line) = 0;
};

enum class XmlStatus {
    DONE,         // read to its end, well-formed
    READ_FAILED,  // the source failed; error holds errno
    MALFORMED,    // not well-formed XML, or refused (entity bomb, external entity)
    TOO_LARGE,    // the parser would need more memory than it is allowed
    STOPPED,      // a handler call returned false
};

struct XmlOutcome {
    XmlStatus status = XmlStatus::DONE;
    int error = 0;             // errno, for READ_FAILED
    std::string message;       // for MALFORMED and TOO_LARGE: expat's message
    std::uint64_t line = 0;    // where the parser stopped, for MALFORMED
    std::uint64_t column = 0;  // counted from 1
};

// The most memory the parser may hold at once. It is far beyond what any
// drawing of ordinary elements needs (expat holds one block of the drawing
// and the element being read), and lets a single value of a few megabytes,
// such as a long path, through.
constexpr std::size_t XML_MEMORY_LIMIT = std::size_t{32} * 1024 * 1024;

// Reads the whole drawing from the open source with expat, block by block,
// and calls the handler for every drawn circle. `drawing_name` is used in
// notes. External entities and external DTDs are never loaded: a reference
// to an external entity is refused as MALFORMED. The parser's memory is
// capped at `memory_limit` bytes (TOO_LARGE beyond it), and expat's own
// protection refuses entity expansion that grows the text a hundredfold
// once it has made 8 MiB (MALFORMED).
XmlOutcome read_xml_drawing(ByteSource& source, std::string_view drawing_name,
                            XmlCircleHandler& handler, std::size_t memory_limit = XML_MEMORY_LIMIT);
