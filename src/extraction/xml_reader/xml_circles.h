#pragma once

#include "extraction/shared/byte_source.h"
#include "extraction/shared/circle_writing.h"
#include "extraction/shared/note_sink.h"
#include "extraction/shared/read_end.h"
#include "position_file/buffers/text_sink.h"
#include "position_file/tsplib/position_file.h"

#include <string_view>

// Reads the opened drawing with the XML reader: a node for each placed circle, an unknown
// position for each that cannot be placed, the reader's notes to `notes` (at most ten of a kind,
// then a line with how many more: notes/limited_notes.h), and the count of the circles left out,
// by why. A drawing the reader refuses (not well-formed, an external entity, an entity bomb, a
// token beyond the memory cap, a reference bomb of uses) gives one note, last,
// "NAME:LINE:COLUMN: MESSAGE" or "NAME: MESSAGE", and REFUSED; a failed position file gives
// WRITE_FAILED. Circles are written as `writing` says; one whose scaled centre is not finite is
// an unknown position, with a note. `language` is the reader's,
// for switch elements (see xml_drawing.h).
ReadEnd read_xml_circles(std::string_view name, ByteSource& source, TextSink& console,
                         NoteSink& notes, PositionFile& positions,
                         const CircleWriting& writing = {}, std::string_view language = "en");
