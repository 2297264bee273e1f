#pragma once

#include <cstdint>
#include <string_view>

namespace parlavo {

// A fast 64-bit checksum that tells whether bytes changed; it is no defence
// against bytes chosen to collide.
std::uint64_t Checksum(std::string_view bytes);

}  // namespace parlavo
