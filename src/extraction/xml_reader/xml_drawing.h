#pragma once

#include "extraction/shared/byte_source.h"
#include "extraction/shared/left_out_circles.h"
#include "extraction/xml_reader/use_expansion/playback_limits.h"
#include "extraction/xml_reader/xml_circle_handler.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reading a drawing as XML (the --xml reader): every circle element that the
// drawing shows, whatever its layout, at the position where it is drawn.

enum class XmlStatus {
    DONE,           // read to its end, well-formed
    READ_FAILED,    // the source failed; error holds errno
    MALFORMED,      // not well-formed XML, or refused (entity bomb, external entity)
    TOO_LARGE,      // the parser would need more memory than it is allowed
    STOPPED,        // a handler call returned false
    TOO_MANY_USED,  // uses would draw more elements than the bound allows
    SPILL_FAILED,   // the temporary file of the uses' store failed
};

struct XmlOutcome {
    XmlStatus status = XmlStatus::DONE;
    int error = 0;           // errno, for READ_FAILED
    std::string message;     // for MALFORMED, TOO_LARGE, TOO_MANY_USED and SPILL_FAILED: why
    std::uint64_t line = 0;  // where the parser stopped, for MALFORMED; the use, for TOO_MANY_USED
    std::uint64_t column = 0;   // counted from 1
    LeftOutCircles left_out{};  // circles found that gave no node, by why
};

// The most memory the reader may hold at once: expat's and its own, as
// xml_memory_budget.h counts it. It is far beyond what any drawing of
// ordinary elements needs (expat holds one block of the drawing and the
// element being read), and lets a single value of 8 MiB, such as a long
// path, through: expat holds it twice, in its buffer and in its pool of
// values, each grown by doubling to 16 MiB. With the program's own memory
// the process then stays under 40 MB whatever the drawing.
constexpr std::size_t XML_MEMORY_LIMIT = std::size_t{33} * 1024 * 1024;

// Reads the whole drawing from the open source with expat, block by block,
// and calls the handler for every drawn circle, those drawn through uses
// included (see use_expansion/drawing_events.h); a drawing whose uses would
// draw more than `limits.played` elements is TOO_MANY_USED, and one whose
// uses' store could not use its temporary file SPILL_FAILED. `drawing_name`
// is used in notes. External entities and external DTDs are never loaded: a reference
// to an external entity is refused as MALFORMED. The parser's memory is
// capped at `memory_limit` bytes (TOO_LARGE beyond it), and expat's own
// protection refuses entity expansion that grows the text a hundredfold
// once it has made 8 MiB (MALFORMED). The uses' store keeps at most
// `limits.store_memory` of that memory, and the rest in a temporary file.
// A switch draws its first child whose conditions pass for `language` (see
// svg_elements/switch_conditions.h).
XmlOutcome read_xml_drawing(ByteSource& source, std::string_view drawing_name,
                            XmlCircleHandler& handler, std::size_t memory_limit = XML_MEMORY_LIMIT,
                            const PlaybackLimits& limits = {}, std::string_view language = "en");
