#pragma once

#include <cstdint>
#include <cstring>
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
// which no random key guards, with the key's first eight bytes (the rest
// zero), by which a table compares a short key in one step. A run hashes
// every word of its text for them, so it takes eight bytes a step (most
// words are one step), and mixes the result so that its high bits choose a
// slot and its low ones a filter bit.
struct SideKey {
  std::uint64_t hash = 0;
  std::uint64_t head = 0;
};
inline SideKey SideKeyOf(std::string_view key) {
  std::uint64_t hash = 0xCBF29CE484222325u ^ key.size();
  std::size_t at = 0;
  std::uint64_t head = 0;
  for (; at + 8 <= key.size(); at += 8) {
    std::uint64_t block;
    std::memcpy(&block, key.data() + at, sizeof block);
    if (at == 0) head = block;
    hash = (hash ^ block) * 0x9E3779B97F4A7C15u;
    hash ^= hash >> 29;
  }
  std::uint64_t tail = 0;
  for (std::size_t i = at; i < key.size(); ++i)
    tail |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * (i - at));
  if (at == 0) head = tail;
  hash = (hash ^ tail) * 0xFF51AFD7ED558CCDu;
  hash ^= hash >> 33;
  return {hash * 0xC4CEB9FE1A85EC53u, head};
}
inline std::uint64_t SideTableHash(std::string_view key) { return SideKeyOf(key).hash; }

// Two bits of a 64-bit word that a hash sets in a filter.
inline std::uint64_t FilterBits(std::uint64_t hash) {
  return (std::uint64_t{1} << (hash & 63)) | (std::uint64_t{1} << ((hash >> 6) & 63));
}

}  // namespace parlavo
