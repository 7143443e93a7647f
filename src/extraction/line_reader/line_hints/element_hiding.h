#pragma once

#include <string_view>

// True when a tag's text sets its element's display to none: `display`
// followed, blanks allowed around each, by `:` or `=` and a quote, and the
// word `none`, not the start of a longer word (`style="display:none"`,
// `display="none"`). The line reader draws such an element's circles all
// the same; the XML reader leaves them out.
bool tag_hides(std::string_view tag);
