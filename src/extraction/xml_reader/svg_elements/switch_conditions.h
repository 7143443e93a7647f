#pragma once

#include "extraction/xml_reader/svg_elements/svg_element.h"

#include <string_view>

// Whether an element's conditions pass, for the switch that holds it, for
// a reader of the language `language` (a tag such as "en" or "de-CH"):
// - requiredFeatures always passes, as SVG 2 has it;
// - requiredExtensions fails with any value, an empty one too: dravik
//   supports no extension;
// - systemLanguage, a comma-separated list of language tags, passes when
//   one of them is the reader's language, or begins with it and a hyphen
//   ("en" passes for "en-US"), or the reader's begins with it and a hyphen
//   ("en" for a reader of "en-US"); tags are compared without regard to
//   ASCII case. An empty list fails.
bool conditions_pass(const SvgElement& element, std::string_view language);
