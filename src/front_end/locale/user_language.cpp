/*
 * Picks the first usable locale name, cuts it down to language and territory and rewrites it as a
 * language tag.
 */
#include "front_end/locale/user_language.h"

#include <cstdlib>
#include <string_view>

std::string language_of_locale(const char* lc_all, const char* lc_messages, const char* lang) {
    std::string_view name;
    for (const char* candidate : {lc_all, lc_messages, lang}) {
        if (candidate != nullptr && *candidate != '\0') {
            name = candidate;
            break;
        }
    }
    // The cut comes before the comparison, so that "C.UTF-8" becomes "C" and gives "en"; a name
    // with neither mark stays whole.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return "en";
    }
    std::string tag(name);
    for (char& c : tag) {
        c = c == '_' ? '-' : c;
    }
    return tag;
}

std::string user_language() {
    // getenv is read once, on the main thread, before any helper starts.
    return language_of_locale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}
