#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/image.h"
#include "base/prefetch.h"
#include "dictionary/key_column.h"
#include "dictionary/word_hash.h"

namespace parlavo {

// A Bloom-style filter of every beginning of kShortest characters and more
// of every key: whether some key may start with a word's beginning, given
// the beginning's hash. "No" is certain. Walking a word's beginnings upwards,
// the first refused one bounds what the word can share with any key, without
// a search of the sorted keys.
class BeginningFilter {
 public:
  static constexpr std::size_t kShortest = 5;

  // `beginnings`: how many different ones the keys have (SortedKeys counts them).
  void Build(const KeyColumn& column, const HashKey& hash_key, std::size_t beginnings);
  void Write(ImageWriter& image) const;
  bool Read(ImageReader& image);

  bool MayBegin(std::uint64_t beginning_hash) const {
    if (words_.empty()) return true;
    const std::uint64_t bits = FilterBits(beginning_hash);
    return (words_[Word(beginning_hash)] & bits) == bits;
  }
  void Prefetch(std::uint64_t beginning_hash) const {
    if (!words_.empty()) parlavo::Prefetch(&words_[Word(beginning_hash)]);
  }

  std::size_t MemoryBytes() const { return words_.size_bytes(); }

 private:
  std::uint64_t Word(std::uint64_t hash) const { return ((hash >> 32) * words_.size()) >> 32; }

  std::shared_ptr<const void> storage_;
  std::span<const std::uint64_t> words_;  // under 2^32, or empty
};

}  // namespace parlavo
