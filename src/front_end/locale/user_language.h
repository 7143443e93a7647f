#pragma once

#include <string>

// The language of the user's messages, as a tag for systemLanguage, from
// the locale names gettext looks at: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty. Its language and territory, with a
// hyphen for the underscore and without the codeset or modifier
// ("de_CH.UTF-8@euro" is "de-CH"); "en" when none is set, or it is the C
// or POSIX locale (with a codeset or not).
std::string language_of_locale(const char* lc_all, const char* lc_messages, const char* lang);

// The same from the process's environment.
std::string user_language();
