#pragma once

#include <string>
#include <string_view>

// The language the drawing is read for, as a tag such as "en" or "de-CH":
// the one a switch's systemLanguage is compared with. A ReaderLanguage is
// in force on its thread from its making to its end; read_xml_drawing
// makes one for each drawing, so that every part of the reader that
// chooses by language sees the caller's choice without it being handed
// through each of them.
class ReaderLanguage {
  public:
    explicit ReaderLanguage(std::string_view tag);
    ReaderLanguage(const ReaderLanguage&) = delete;
    ReaderLanguage& operator=(const ReaderLanguage&) = delete;
    ~ReaderLanguage();

    // The tag in force on this thread, "en" when none is.
    static std::string_view current();

  private:
    std::string tag_;
    const ReaderLanguage* outer_;  // the one in force before, again at the end
};
