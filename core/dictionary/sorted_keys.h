#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/image.h"
#include "dictionary/key_column.h"

namespace parlavo {

// A column's keys of three characters or more in sorted order: where a word
// sorts among them, and the first slot among the keys that share a given
// beginning with it. "First" is the lowest slot, as a scan in line order
// would find. No shorter key can equal a beginning longer than itself.
class SortedKeys {
 public:
  static constexpr std::size_t kShortestKey = 3;

  // `counted_from`: the shortest beginning that DistinctBeginnings counts.
  void Build(const KeyColumn& column, std::size_t counted_from);
  void Write(ImageWriter& image) const;
  bool Read(ImageReader& image, const KeyColumn& column);

  // How many different beginnings of `counted_from` characters and more the
  // keys have: known after Build only, for sizing a filter of them.
  std::size_t DistinctBeginnings() const { return distinct_beginnings_; }

  // Where a word sorts, and the longest beginning it shares with any key.
  struct Neighbourhood {
    std::size_t position = 0;
    std::size_t shared = 0;
  };
  Neighbourhood Locate(const KeyColumn& column, std::string_view folded_word) const;
  // The first slot whose key starts with the `near.shared` characters of the
  // word that Locate placed.
  std::optional<std::uint32_t> FirstWithBeginning(const KeyColumn& column, std::string_view folded_word,
                                                  const Neighbourhood& near) const;

  std::size_t MemoryBytes() const;

  // A key's first twelve bytes, big-endian and zero-padded: ordered as the
  // keys are wherever they differ, and most keys are no longer.
  struct Beginning {
    std::uint64_t first_eight = 0;
    std::uint32_t next_four = 0;
    auto operator<=>(const Beginning&) const = default;
    static Beginning Of(std::string_view key);
    // How many of their first twelve bytes two beginnings share (12: all).
    std::size_t SharedWith(const Beginning& other) const;
  };
  struct Entry {
    std::uint64_t first_eight;
    std::uint32_t slot;
    std::uint32_t next_four;
    Beginning beginning() const { return {first_eight, next_four}; }
  };

 private:
  struct Storage;
  // Every kDirectoryStride-th beginning of sorted_: small enough to stay in
  // the cache, it narrows a search to one stride before sorted_ is touched.
  static constexpr std::size_t kDirectoryStride = 32;
  // The lowest slot of each kMinBlock entries, and of each kMinBlock blocks.
  static constexpr std::size_t kMinBlock = 32;
  static std::size_t Blocks(std::size_t n) { return (n + kMinBlock - 1) / kMinBlock; }

  void SetViews(const Storage& storage);
  // Orders entry i against a word, by its beginning first so that most
  // steps of a search touch only sorted_.
  int Compare(const KeyColumn& column, std::size_t i, std::string_view word, const Beginning& word_beginning) const;
  // The part of sorted_ where keys with these first eight bytes lie.
  std::pair<std::size_t, std::size_t> Stride(std::uint64_t first_eight) const;
  std::optional<std::uint32_t> MinSlotInRange(std::size_t first, std::size_t last) const;

  std::shared_ptr<const void> storage_;  // what built views look at
  std::span<const Entry> sorted_;
  std::span<const std::uint64_t> directory_;
  std::span<const std::uint32_t> block_min_;
  std::span<const std::uint32_t> group_min_;
  std::size_t distinct_beginnings_ = 0;
};

}  // namespace parlavo
