#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A count and its noun, the noun singular for exactly one: "1 node",
// "0 nodes", "3 crossings".
std::string counted(std::uint64_t count, std::string_view one, std::string_view many);
