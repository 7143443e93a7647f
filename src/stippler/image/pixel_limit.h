#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dravik::stippler {

// The most pixels an image may have unless --max-pixels raises the limit:
// 8000 x 8000. A reader checks the size its header claims against the
// limit before it allocates anything for the pixels, so that a header that
// claims 100,000 x 100,000 pixels costs neither time nor memory.
constexpr std::uint64_t DEFAULT_PIXEL_LIMIT = 64'000'000;

// The most --max-pixels takes: a darkness image of 4 bytes a pixel then
// still fits in 16 GiB.
constexpr std::uint64_t MOST_PIXEL_LIMIT = 4'000'000'000;

// Nothing for a size within the limit, or else the fault: "100000 x 100000
// pixels, more than the limit of 64000000 (see --max-pixels)". An image of
// no pixel at all is a fault too.
std::optional<std::string> pixel_limit_fault(std::uint64_t width, std::uint64_t height,
                                             std::uint64_t limit);

}  // namespace dravik::stippler
