#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/image.h"
#include "base/prefetch.h"
#include "dictionary/word_columns.h"
#include "dictionary/word_key.h"

namespace parlavo {

// Answers the two questions of the lookup cascade for one word column without
// scanning it: the first slot whose key equals a word, and the first slot
// among the keys that share the longest common beginning with a word.
// Slots are the lines of `index`, 0-based, and "first" means lowest slot,
// exactly as a scan in line order would find. The keys and their values are
// the file's own words: the index folds a key (see word_key.h) as it reads
// it, and keeps no copy of the words. A found word's value lies on the same
// line as its key: one more read of memory, not two.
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

  // The column whose words are the keys, the other one giving their values,
  // and how a key is folded; the index keeps `owner`, which keeps the
  // columns' bytes alive.
  struct Keys {
    WordColumns columns;
    WordColumns::Side side = WordColumns::Side::English;
    const ByteFold* fold = nullptr;
    std::shared_ptr<const void> owner;
  };
  // Which keys can be asked for; nullptr: all of them.
  using KeyFilter = bool (*)(std::string_view key);
  // Without beginnings, only FirstExact can be asked.
  void Build(const Keys& keys, const HashKey& hash_key, KeyFilter only = nullptr, bool with_beginnings = true);

  // The built index as arrays of an image, and back; the keys and the hash
  // key are the store's, which keeps them. Read keeps views into the image's
  // bytes, which `owner` keeps alive; it checks the arrays' sizes against
  // each other, and every lookup stays inside them, so a damaged image gives
  // wrong answers at worst, never a read out of bounds.
  void Write(ImageWriter& image) const;
  bool Read(ImageReader& image, std::shared_ptr<const void> owner, const Keys& keys, const HashKey& hash_key);

  struct Match {
    int slot = kNone;
    std::string_view value;
  };
  Match FirstExact(std::string_view folded_key, std::uint64_t hash) const;
  Match FirstExact(std::string_view folded_key) const { return FirstExact(folded_key, Hash(hash_key_, folded_key)); }
  // For a caller that knows its next words: asks the memory for what
  // FirstExact will read, in two steps a few words apart, since the second
  // reads the table entry that the first asks for.
  void PrefetchEntry(std::uint64_t hash) const {
    if (table_.empty()) return;
    Prefetch(&filter_[(hash >> 40) & (filter_.size() - 1)]);
    Prefetch(&table_[Position(hash)]);
  }
  void PrefetchKey(std::uint64_t hash) const {
    if (table_.empty()) return;
    const Entry& entry = table_[Position(hash)];
    if (entry.slot_plus_one != 0 && entry.hash_tag == Tag(hash) && entry.key_offset < Bytes().size())
      Prefetch(Bytes().data() + entry.key_offset);
  }
  std::string_view Value(int slot) const { return keys_.columns.Word(slot, WordColumns::Other(keys_.side)); }

  // Whether a key may start with the beginning of a word that hashes to
  // `beginning_hash`, a beginning of kFilteredBeginning characters or more:
  // false is certain. The longest beginning that may is as long as any the
  // word shares with a key, found without a search of the sorted keys.
  static constexpr std::size_t kFilteredBeginning = 5;
  bool MayBegin(std::uint64_t beginning_hash) const {
    if (beginning_filter_.empty()) return true;
    const std::uint64_t bits = FilterBits(beginning_hash);
    return (beginning_filter_[BeginningWord(beginning_hash)] & bits) == bits;
  }
  void PrefetchBeginning(std::uint64_t beginning_hash) const {
    if (!beginning_filter_.empty()) Prefetch(&beginning_filter_[BeginningWord(beginning_hash)]);
  }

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
  struct Beginning;
  struct SortedKey;
  struct Storage;

  std::size_t KeyCount() const { return keys_.columns.lines().size(); }
  // A key as the file writes it; the index compares it folded.
  std::string_view Key(std::uint32_t slot) const { return keys_.columns.Word(static_cast<int>(slot), keys_.side); }
  std::string_view Bytes() const { return keys_.columns.bytes(); }
  unsigned char Folded(char c) const { return (*keys_.fold)[static_cast<unsigned char>(c)]; }
  bool FoldsTo(std::string_view key, std::string_view folded) const {
    if (key.size() != folded.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
      if (Folded(key[i]) != static_cast<unsigned char>(folded[i])) return false;
    return true;
  }
  int CompareFolded(std::string_view key, std::string_view folded) const;
  int CompareKeys(std::string_view a, std::string_view b) const;
  std::size_t SharedFolded(std::string_view key, std::string_view folded) const;
  Beginning BeginningOfKey(std::string_view key) const;
  void BuildTable(Storage& storage, KeyFilter only);
  void BuildSorted(Storage& storage) const;
  void BuildBeginningFilter(Storage& storage, std::span<const std::uint8_t> lengths) const;
  void SetViews(const Storage& storage);
  int MinSlotInRange(std::size_t first, std::size_t last) const;
  // The part of sorted_ where keys with these first eight bytes lie, and a
  // request for its cache lines, which a search would read one after another.
  std::pair<std::size_t, std::size_t> Stride(std::uint64_t first_eight) const;
  void PrefetchStride(std::size_t lo, std::size_t hi) const {
    if (hi - lo <= 2 * kDirectoryStride)
      for (std::size_t i = lo; i < hi; i += 64 / sizeof(SortedKey)) Prefetch(&sorted_[i]);
  }
  // The mixed hash's top 32 bits scaled to the table's size, which need not
  // be a power of two.
  std::uint64_t Position(std::uint64_t hash) const {
    return (((hash * 0x9E3779B97F4A7C15ull) >> 32) * table_.size()) >> 32;
  }
  // Built with the same scaling.
  std::uint64_t BeginningWord(std::uint64_t hash) const { return ((hash >> 32) * beginning_filter_.size()) >> 32; }
  std::uint64_t Next(std::uint64_t i) const { return i + 1 == table_.size() ? 0 : i + 1; }
  // Orders sorted entry i against a word, by its beginning first so
  // that most steps of a search touch only sorted_.
  int Compare(std::size_t i, std::string_view word, const Beginning& word_beginning) const;

  // The key's place in the file's bytes and the lengths of key and value are
  // kept in the entry so that a found word touches its line and nothing else.
  // Twelve bytes: a 16-bit piece of the hash rules out all but one in
  // 65,536 other keys on the way without reading them.
  struct Entry {
    std::uint32_t slot_plus_one = 0;  // 0: empty entry
    std::uint32_t key_offset = 0;     // the value is next to the key, past the colon
    std::uint16_t hash_tag = 0;
    std::uint8_t key_length = 0;    // kLong: ask the columns
    std::uint8_t value_length = 0;  // kLong: ask the columns
  };
  static constexpr std::uint8_t kLong = 0xFF;
  static std::uint16_t Tag(std::uint64_t hash) { return static_cast<std::uint16_t>(hash >> 16); }
  bool Holds(const Entry& entry, std::uint16_t tag, std::string_view key) const {
    if (entry.hash_tag != tag) return false;
    if (entry.key_length == kLong) return FoldsTo(Key(entry.slot_plus_one - 1), key);
    return entry.key_length == key.size() && key.size() <= Bytes().size() &&
           entry.key_offset <= Bytes().size() - key.size() &&
           FoldsTo(Bytes().substr(entry.key_offset, key.size()), key);
  }
  std::string_view ValueOf(const Entry& entry) const {
    const std::size_t key_offset = entry.key_offset, value_length = entry.value_length;
    // English keys end at the colon, and Spanish ones start after it.
    const bool before = keys_.side == WordColumns::Side::Spanish;
    if (entry.key_length == kLong || entry.value_length == kLong || (before && key_offset < value_length + 1))
      return Value(static_cast<int>(entry.slot_plus_one - 1));
    const std::size_t start = before ? key_offset - value_length - 1 : key_offset + entry.key_length + 1;
    if (start > Bytes().size() || value_length > Bytes().size() - start)
      return Value(static_cast<int>(entry.slot_plus_one - 1));
    return Bytes().substr(start, value_length);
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
  struct SortedKey {
    std::uint64_t first_eight;
    std::uint32_t slot;
    std::uint32_t next_four;
    Beginning beginning() const { return {first_eight, next_four}; }
  };
  // Every kDirectoryStride-th beginning of sorted_: small enough to stay in
  // the cache, it narrows a search to one stride before sorted_ is touched.
  static constexpr std::size_t kDirectoryStride = 32;

  HashKey hash_key_;
  Keys keys_;
  std::shared_ptr<const void> owner_;      // holds what the views below look at
  std::span<const std::uint64_t> filter_;  // a power of two in size
  std::span<const Entry> table_;           // under 2^32 entries, two-thirds full at most
  std::size_t longest_probe_ = 0;
  std::span<const SortedKey> sorted_;                // the keys of three characters or more, by key
  std::span<const std::uint64_t> beginning_filter_;  // under 2^32 words, or empty
  std::span<const std::uint64_t> directory_;         // every kDirectoryStride-th beginning of sorted_
  // The lowest slot of each kMinBlock entries of sorted_, and of each
  // kMinBlock of those blocks.
  static constexpr std::size_t kMinBlock = 32;
  static std::size_t Blocks(std::size_t n) { return (n + kMinBlock - 1) / kMinBlock; }
  std::span<const std::uint32_t> block_min_;
  std::span<const std::uint32_t> group_min_;
};

}  // namespace parlavo
