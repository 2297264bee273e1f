#include "base/checksum.h"

#include <cstring>

namespace parlavo {
namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

}  // namespace

std::uint64_t Checksum(std::string_view bytes) {
  // Four lanes, so that the multiplications do not wait for each other.
  std::uint64_t lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
  std::size_t at = 0;
  for (; at + 32 <= bytes.size(); at += 32)
    for (int lane = 0; lane < 4; ++lane) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + at + 8 * lane, sizeof word);
      lanes[lane] = Mix(lanes[lane], word);
    }
  std::uint64_t hash = Mix(Mix(Mix(lanes[0], lanes[1]), lanes[2]), lanes[3]);
  for (; at < bytes.size(); ++at) hash = Mix(hash, static_cast<unsigned char>(bytes[at]));
  return Mix(hash, bytes.size());
}

}  // namespace parlavo
