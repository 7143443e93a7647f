#pragma once

#include "extraction/byte_source.h"
#include "extraction/circle_output.h"
#include "extraction/conversion.h"
#include "extraction/note_sink.h"
#include "position_file/text_sink.h"

#include <string_view>

// How reading a drawing with the XML reader ended, for the conversion.
struct XmlReadEnd {
    ConversionStatus status = ConversionStatus::CONVERTED;
    int error = 0;  // errno, for READ_FAILED
};

// Reads the drawing with the XML reader and hands every circle to the
// output: a node for each placed circle, an unknown position for each that
// cannot be placed, the reader's notes to `notes`. A drawing the reader
// refuses (not well-formed, an external entity, an entity bomb, a token
// beyond the memory cap) gives one note, "NAME:LINE:COLUMN: MESSAGE" or
// "NAME: MESSAGE", and REFUSED; a failed position file gives WRITE_FAILED.
XmlReadEnd read_xml_circles(std::string_view name, ByteSource& source, TextSink& console,
                            NoteSink& notes, CircleOutput& output);
