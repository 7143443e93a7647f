/*
 * Keeps a chain of languages for each thread: making one puts it at the head, and its end puts
 * back the one before, so they must end in the reverse order of their making.
 */
#include "extraction/xml_reader/reader_language.h"

namespace {

thread_local const ReaderLanguage* language_in_force = nullptr;

}  // namespace

ReaderLanguage::ReaderLanguage(std::string_view tag) : tag_(tag), outer_(language_in_force) {
    language_in_force = this;
}

ReaderLanguage::~ReaderLanguage() {
    language_in_force = outer_;
}

// The view is of the tag held by the object in force, and must not be kept beyond that object's
// end.
std::string_view ReaderLanguage::current() {
    return language_in_force == nullptr ? std::string_view("en") : language_in_force->tag_;
}
