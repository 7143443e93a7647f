/*
 * Words a byte count for the notes without ever rounding it.
 */
#include "extraction/xml_reader/use_expansion/playback_shares.h"

std::string share_text(std::size_t bytes) {
    constexpr std::size_t MIB = std::size_t{1024} * 1024;
    // Zero passes too, as 0 MiB.
    if (bytes % MIB == 0) {
        return std::to_string(bytes / MIB) + " MiB";
    }
    return std::to_string(bytes) + " bytes";
}
