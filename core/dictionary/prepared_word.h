#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace parlavo {

// A word of a text folded and hashed for one direction's index, once, before
// any step of its lookup. A run prepares its words a few ahead of the one it
// looks up, so that the memory a lookup reads is already on its way.
struct PreparedWord {
  std::string folded;                 // the word's folded key bytes
  std::vector<std::uint64_t> hashes;  // hashes[n]: of folded's first n bytes
  bool accented = false;              // a character changes when folded
  // An accented word is first looked up as written: its case-folded key
  // bytes with their accents, and their hash.
  std::string written;
  std::uint64_t written_hash = 0;

  std::size_t length() const { return folded.size(); }
  // A word that ends in s may be the plural of the word without it.
  bool MayBePlural(std::size_t n) const { return n >= 1 && folded[n - 1] == 's'; }
};

}  // namespace parlavo
