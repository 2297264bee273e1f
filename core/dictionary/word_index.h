#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"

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
  // hash every beginning of a word in one pass. A store draws its key at
  // random (NewHashKey) and builds all its indexes with it: no file can be
  // built to make keys collide and turn loading and lookups quadratic.
  struct HashKey {
    std::uint64_t seed = 0;
    std::uint64_t multiplier = 1;  // odd
    std::uint64_t increment = 0;
  };
  static HashKey NewHashKey();
  static std::uint64_t HashStep(const HashKey& key, std::uint64_t hash, unsigned char byte) {
    return (hash ^ byte) * key.multiplier + key.increment;
  }
  static std::uint64_t Hash(const HashKey& key, std::string_view text);
  const HashKey& hash_key() const { return hash_key_; }

  // folded_keys holds every key back to back; key k is [offsets[k], offsets[k+1]).
  // Without beginnings, only FirstExact can be asked.
  void Build(std::string folded_keys, std::vector<std::uint32_t> offsets, const HashKey& hash_key,
             bool with_beginnings = true);

  // The built index as arrays of an image, and back. Read keeps views into
  // the image's bytes, which `owner` keeps alive; it checks the arrays'
  // sizes against each other, and every lookup stays inside them, so a
  // damaged image gives wrong answers at worst, never a read out of bounds.
  void Write(ImageWriter& image) const;
  bool Read(ImageReader& image, std::shared_ptr<const void> owner);

  int FirstExact(std::string_view folded_key, std::uint64_t hash) const;
  int FirstExact(std::string_view folded_key) const { return FirstExact(folded_key, Hash(hash_key_, folded_key)); }

  // Where a word sorts among the keys of three characters or more, and the
  // longest beginning it shares with any of them. No key shorter than three
  // characters can equal a beginning that is longer than that.
  struct Neighbourhood {
    std::size_t position = 0;
    std::size_t shared = 0;
  };
  Neighbourhood Locate(std::string_view folded_word) const;

  // The first slot whose key starts with the `shared` characters of the
  // word that Locate found.
  int FirstWithBeginning(std::string_view folded_word, const Neighbourhood& near) const;

  std::size_t MemoryBytes() const;
  // The most entries one search of the hash table has to look at.
  std::size_t LongestProbe() const { return longest_probe_; }

 private:
  struct Entry;
  struct SortedKey;
  struct Storage;

  std::size_t KeyCount() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }
  std::string_view Key(std::uint32_t slot) const {
    if (slot >= KeyCount() || offsets_[slot] > offsets_[slot + 1] || offsets_[slot + 1] > keys_.size()) return {};
    return keys_.substr(offsets_[slot], offsets_[slot + 1] - offsets_[slot]);
  }
  void BuildTable(Storage& storage);
  void BuildSorted(Storage& storage) const;
  void SetViews(const Storage& storage);
  int MinSlotInRange(std::size_t first, std::size_t last) const;
  std::uint64_t Position(std::uint64_t hash) const { return (hash * 0x9E3779B97F4A7C15ull) >> table_shift_; }
  // Orders sorted entry i against a word, by the inline beginning first so
  // that most steps of a search touch only sorted_.
  int Compare(std::size_t i, std::string_view word, std::uint64_t word_beginning) const;

  // The key's place is kept in the entry so that checking a candidate
  // touches one cache line of keys_ and nothing else.
  struct Entry {
    std::uint32_t hash_tag = 0;
    std::uint32_t slot_plus_one = 0;  // 0: empty entry
    std::uint32_t key_offset = 0;
    std::uint32_t key_length = 0;
  };
  bool Holds(const Entry& entry, std::uint32_t tag, std::string_view key) const {
    return entry.hash_tag == tag && entry.key_length == key.size() && key.size() <= keys_.size() &&
           entry.key_offset <= keys_.size() - key.size() && keys_.substr(entry.key_offset, key.size()) == key;
  }
  // A small filter of the keys' hashes, one 64-bit word a hash, two bits in
  // it: it stays in the cache and answers most questions about words that
  // are no key (the shortened beginnings of unknown words) without a probe.
  bool MayHold(std::uint64_t hash) const {
    const std::uint64_t bits = FilterBits(hash);
    return (filter_[(hash >> 40) & (filter_.size() - 1)] & bits) == bits;
  }
  static std::uint64_t FilterBits(std::uint64_t hash) {
    return (std::uint64_t{1} << (hash & 63)) | (std::uint64_t{1} << ((hash >> 6) & 63));
  }
  struct SortedKey {
    std::uint64_t beginning;  // the first eight bytes, big-endian, zero-padded
    std::uint32_t slot;
    std::uint32_t unused = 0;  // written to images, so never left undefined
  };
  // Every kDirectoryStride-th beginning of sorted_: small enough to stay in
  // the cache, it narrows a search to one stride before sorted_ is touched.
  static constexpr std::size_t kDirectoryStride = 32;

  HashKey hash_key_;
  std::shared_ptr<const void> owner_;  // holds what the views below look at
  std::string_view keys_;
  std::span<const std::uint32_t> offsets_;
  std::span<const std::uint64_t> filter_;  // a power of two in size
  std::span<const Entry> table_;           // a power of two in size, or empty
  std::uint64_t table_mask_ = 0;
  int table_shift_ = 64;
  std::size_t longest_probe_ = 0;
  std::span<const SortedKey> sorted_;         // the keys of three characters or more, by key
  std::span<const std::uint64_t> directory_;  // every kDirectoryStride-th beginning of sorted_
  std::span<const std::uint32_t> min_tree_;   // segment tree of the lowest slot over sorted_
};

}  // namespace parlavo
