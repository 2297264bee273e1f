/*
 * Fills a hash key from the system's random source.
 */
#include "dictionary/word_hash.h"

#include <random>

namespace parlavo {

HashKey HashKey::Random() {
  std::random_device random;
  const auto draw = [&random] { return (std::uint64_t{random()} << 32) ^ random(); };
  // An odd multiplier keeps Step reversible modulo 2^64.
  return HashKey{draw(), draw() | 1u, draw()};
}

}  // namespace parlavo
