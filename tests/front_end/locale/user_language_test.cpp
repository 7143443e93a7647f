// The language of the user's messages, from the locale names in the order
// gettext reads them.

#include "front_end/locale/user_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Null and the empty string both count as not set, so the next name in the order decides.
struct LocaleCase {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    std::string language;
};

TEST(UserLanguage, TheFirstLocaleSetGivesTheLanguage) {
    // Codeset and modifier are dropped and the underscore becomes a hyphen:
    // "pt_BR.ISO-8859-1@euro" gives "pt-BR". "C" and "POSIX" count as set: with "C" first, "fr_FR"
    // is not consulted and the answer is "en".
    const std::vector<LocaleCase> cases{
        {nullptr, nullptr, nullptr, "en"},
        {"", "", "", "en"},
        {nullptr, nullptr, "de_CH.UTF-8", "de-CH"},
        {nullptr, "fr_FR", "de_CH.UTF-8", "fr-FR"},
        {"pt_BR.ISO-8859-1@euro", "fr_FR", "de_CH", "pt-BR"},
        {"", "", "nl", "nl"},
        {"", "it_IT@euro", "", "it-IT"},
        {"C", "fr_FR", "de_CH", "en"},
        {"POSIX", nullptr, nullptr, "en"},
        {"C.UTF-8", nullptr, nullptr, "en"},
        {nullptr, nullptr, "sr_RS@latin", "sr-RS"},
    };
    for (const LocaleCase& row : cases) {
        SCOPED_TRACE(row.language);
        EXPECT_EQ(language_of_locale(row.lc_all, row.lc_messages, row.lang), row.language);
    }
}

}  // namespace
