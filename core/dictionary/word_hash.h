#pragma once

#include <cstdint>
#include <string_view>

namespace parlavo {

// Polynomial hash of a folded key, one byte at a time, so that a lookup can
// hash every beginning of a word in one pass. A store draws its key at
// random and builds all its indexes with it: no file can be built to make
// keys collide and turn loading and lookups quadratic. Tests may fix it.
struct HashKey {
  std::uint64_t seed = 0;
  std::uint64_t multiplier = 1;  // odd
  std::uint64_t increment = 0;

  static HashKey Random();
  std::uint64_t Step(std::uint64_t hash, unsigned char byte) const { return (hash ^ byte) * multiplier + increment; }
  std::uint64_t Of(std::string_view text) const {
    std::uint64_t hash = seed;
    for (char c : text) hash = Step(hash, static_cast<unsigned char>(c));
    return hash;
  }
};

// The hash of the tables kept beside the store (phrases, word classes),
// which no random key guards: FNV-1a over the bytes, mixed so that its high
// bits choose a slot.
inline std::uint64_t SideTableHash(std::string_view key) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  return hash * 0x9E3779B97F4A7C15u;
}

// Two bits of a 64-bit word that a hash sets in a filter.
inline std::uint64_t FilterBits(std::uint64_t hash) {
  return (std::uint64_t{1} << (hash & 63)) | (std::uint64_t{1} << ((hash >> 6) & 63));
}

}  // namespace parlavo
