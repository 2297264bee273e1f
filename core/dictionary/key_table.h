#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/image.h"
#include "base/prefetch.h"
#include "dictionary/key_column.h"
#include "dictionary/word_hash.h"

namespace parlavo {

// A hash table of a column's keys: the first slot whose folded key equals a
// folded word, and its value, in about one read of memory. A small filter
// of the keys' hashes sits in front of it and answers most questions about
// words that are no key without a probe.
class KeyTable {
 public:
  // Which keys can be asked for; nullptr: all of them.
  using KeyFilter = bool (*)(std::string_view key);

  struct Found {
    std::uint32_t slot = 0;
    std::string_view value;
  };

  void Build(const KeyColumn& column, const HashKey& hash_key, KeyFilter only = nullptr);
  // Read keeps views into the image's bytes, kept alive by the index that
  // holds this table. It checks the arrays' sizes against each other, and
  // every lookup stays inside them: a damaged image gives wrong answers at
  // worst, never a read out of bounds.
  void Write(ImageWriter& image) const;
  bool Read(ImageReader& image);

  std::optional<Found> Find(const KeyColumn& column, std::string_view folded_key, std::uint64_t hash) const;

  // For a caller that knows its next words: asks the memory for what Find
  // will read, in two steps a few words apart, since the second reads the
  // entry that the first asks for.
  void PrefetchEntry(std::uint64_t hash) const {
    if (table_.empty()) return;
    Prefetch(&filter_[(hash >> 40) & (filter_.size() - 1)]);
    Prefetch(&table_[Position(hash)]);
  }
  void PrefetchKey(const KeyColumn& column, std::uint64_t hash) const {
    if (table_.empty()) return;
    const Entry& entry = table_[Position(hash)];
    if (entry.slot_plus_one != 0 && entry.hash_tag == Tag(hash) && entry.key_offset < column.Bytes().size())
      Prefetch(column.Bytes().data() + entry.key_offset);
  }

  std::size_t MemoryBytes() const { return filter_.size_bytes() + table_.size_bytes(); }
  // The most entries one search has to look at.
  std::size_t LongestProbe() const { return longest_probe_; }
  // Far beyond the longest probe a build of a two-thirds full table takes
  // (a few times the logarithm of its size): a crafted image that claims
  // more, to make every search walk the table, is refused.
  static std::size_t MostProbes(std::size_t table_size) {
    return 64 * (1 + static_cast<std::size_t>(std::bit_width(table_size)));
  }

  // The key's place in the file's bytes and the lengths of key and value are
  // kept in the entry so that a found word touches its line and nothing else.
  // A 16-bit piece of the hash rules out all but one in 65,536 other keys on
  // the way without reading them.
  struct Entry {
    std::uint32_t slot_plus_one = 0;  // 0: empty entry
    std::uint32_t key_offset = 0;     // the value is next to the key, past the colon
    std::uint16_t hash_tag = 0;
    std::uint8_t key_length = 0;    // kLong: ask the column
    std::uint8_t value_length = 0;  // kLong: ask the column
  };
  static constexpr std::uint8_t kLong = 0xFF;

 private:
  static std::uint16_t Tag(std::uint64_t hash) { return static_cast<std::uint16_t>(hash >> 16); }
  // The mixed hash's top 32 bits scaled to the table's size, which need not
  // be a power of two.
  std::uint64_t Position(std::uint64_t hash) const {
    return (((hash * 0x9E3779B97F4A7C15ull) >> 32) * table_.size()) >> 32;
  }
  std::uint64_t Next(std::uint64_t i) const { return i + 1 == table_.size() ? 0 : i + 1; }
  bool MayHold(std::uint64_t hash) const {
    const std::uint64_t bits = FilterBits(hash);
    return (filter_[(hash >> 40) & (filter_.size() - 1)] & bits) == bits;
  }
  static bool Holds(const KeyColumn& column, const Entry& entry, std::uint16_t tag, std::string_view key);
  static std::string_view ValueOf(const KeyColumn& column, const Entry& entry);

  std::shared_ptr<const void> storage_;    // what a built table's views look at
  std::span<const std::uint64_t> filter_;  // a power of two in size
  std::span<const Entry> table_;           // under 2^32 entries, two-thirds full at most
  std::size_t longest_probe_ = 0;
};

// Inline: a lookup's every step asks these.
inline bool KeyTable::Holds(const KeyColumn& column, const Entry& entry, std::uint16_t tag, std::string_view key) {
  if (entry.hash_tag != tag) return false;
  if (entry.key_length == kLong) return column.FoldsTo(column.Key(entry.slot_plus_one - 1), key);
  const std::string_view bytes = column.Bytes();
  return entry.key_length == key.size() && key.size() <= bytes.size() &&
         entry.key_offset <= bytes.size() - key.size() &&
         column.FoldsTo(bytes.substr(entry.key_offset, key.size()), key);
}

inline std::string_view KeyTable::ValueOf(const KeyColumn& column, const Entry& entry) {
  const std::size_t key_offset = entry.key_offset, value_length = entry.value_length;
  const std::uint32_t slot = entry.slot_plus_one - 1;
  // English keys end at the colon, and Spanish ones start after it.
  const bool before = column.side == WordColumns::Side::Spanish;
  if (entry.key_length == kLong || entry.value_length == kLong || (before && key_offset < value_length + 1))
    return column.Value(slot);
  const std::string_view bytes = column.Bytes();
  const std::size_t start = before ? key_offset - value_length - 1 : key_offset + entry.key_length + 1;
  if (start > bytes.size() || value_length > bytes.size() - start) return column.Value(slot);
  return bytes.substr(start, value_length);
}

inline std::optional<KeyTable::Found> KeyTable::Find(const KeyColumn& column, std::string_view folded_key,
                                                     std::uint64_t hash) const {
  if (table_.empty() || !MayHold(hash)) return std::nullopt;
  const std::uint16_t tag = Tag(hash);
  // No key lies further from its place than the longest probe the build
  // took: a search stops there, even in a table with no empty entry.
  std::uint64_t i = Position(hash);
  for (std::size_t probe = 0; probe < longest_probe_; ++probe, i = Next(i)) {
    const Entry& entry = table_[i];
    if (entry.slot_plus_one == 0) return std::nullopt;
    if (Holds(column, entry, tag, folded_key)) return Found{entry.slot_plus_one - 1, ValueOf(column, entry)};
  }
  return std::nullopt;
}

}  // namespace parlavo
