#pragma once

#include "extraction/xml_drawing.h"
#include "support/extraction_result.h"
#include "support/in_memory_extraction.h"

#include <string_view>

// The XML reader's reading of a drawing, as an extraction result to set
// beside the default reader's: every circle it hands on, accepted with its
// values, its progress line and its node line made from the values by the
// coordinate formatter (as the conversion does for --xml), and every
// unknown circle. The drawing is handed out in reads as `chunking` cuts it.
// `status` receives how the read ended.
ExtractionResult xml_extraction(std::string_view drawing, const Chunking& chunking,
                                XmlStatus* status = nullptr);
