#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo {

// Answers the two questions of the lookup cascade for one word column without
// scanning it: the first slot whose key equals a word, and the first slot
// among the keys that share the longest common beginning with a word.
// Keys are folded (see word_key.h); slots are 0-based and "first" means
// lowest slot, exactly as a scan in slot order would find.
class WordIndex {
 public:
  static constexpr int kNone = -1;

  // Polynomial hash of a folded key, one byte at a time, so a caller can
  // hash every beginning of a word in one pass.
  static constexpr std::uint64_t kHashSeed = 0x9E3779B97F4A7C15ull;
  static constexpr std::uint64_t HashStep(std::uint64_t hash, unsigned char byte) {
    return (hash ^ byte) * 0x100000001B3ull + 0x2545F4914F6CDD1Dull;
  }
  static std::uint64_t Hash(std::string_view key);

  // folded_keys holds every key back to back; key k is [offsets[k], offsets[k+1]).
  void Build(std::string folded_keys, std::vector<std::uint32_t> offsets);

  int FirstExact(std::string_view folded_key, std::uint64_t hash) const;
  int FirstExact(std::string_view folded_key) const { return FirstExact(folded_key, Hash(folded_key)); }

  struct Beginning {
    int slot = kNone;
    std::size_t length = 0;  // characters shared with the word
  };
  // The longest n >= min_length such that some key starts with the first n
  // characters of the word, and the first slot whose key does.
  Beginning FirstWithLongestBeginning(std::string_view folded_word, std::size_t min_length) const;

  std::size_t MemoryBytes() const;

 private:
  std::string_view Key(std::uint32_t slot) const {
    return std::string_view(keys_).substr(offsets_[slot], offsets_[slot + 1] - offsets_[slot]);
  }
  int MinSlotInRange(std::size_t first, std::size_t last) const;

  struct Entry {
    std::uint32_t hash_tag = 0;
    std::uint32_t slot_plus_one = 0;  // 0: empty entry
  };
  std::string keys_;
  std::vector<std::uint32_t> offsets_;
  std::vector<Entry> table_;
  std::uint64_t table_mask_ = 0;
  std::vector<std::uint32_t> sorted_;    // slots of the keys long enough for a common beginning, by key
  std::vector<std::uint32_t> min_tree_;  // segment tree of the lowest slot over sorted_
};

}  // namespace parlavo
