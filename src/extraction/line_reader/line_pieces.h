#pragma once

#include "extraction/shared/byte_source.h"
#include "extraction/shared/circle_writing.h"
#include "extraction/shared/read_end.h"
#include "position_file/buffers/text_sink.h"
#include "position_file/tsplib/position_file.h"

// The line reader on the calling thread alone: the opened source's text in
// line pieces, block by block, each piece examined by itself, so that
// nothing depends on where a block ends. Every circle piece becomes a node
// or an unknown position; the console is shown before every wait for the
// drawing's bytes.
ReadEnd read_line_pieces(ByteSource& source, TextSink& console, PositionFile& positions,
                         const CircleWriting& writing = {});
