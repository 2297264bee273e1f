#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/image.h"
#include "dictionary/beginning_filter.h"
#include "dictionary/direction.h"
#include "dictionary/index_match.h"
#include "dictionary/key_column.h"
#include "dictionary/key_table.h"
#include "dictionary/prepared_word.h"
#include "dictionary/sorted_keys.h"
#include "dictionary/word_hash.h"

namespace parlavo {

// One direction's immutable index over the columns of `index`: a prepared
// word and a step in, the first matching line out. The hash table, the
// sorted keys and the beginnings' filter stay behind this one call.
class DirectionIndex {
 public:
  static constexpr std::size_t kShortestShortening = 4;
  static constexpr std::size_t kShortestCommonBeginning = BeginningFilter::kShortest;

  // `owner` keeps the columns' bytes alive for as long as the index lives.
  static std::shared_ptr<const DirectionIndex> Build(const WordColumns& columns, std::shared_ptr<const void> owner,
                                                     Direction direction, const HashKey& hash_key);
  // The same from an image that Write wrote, its arrays read in place; null
  // when the image is damaged.
  static std::shared_ptr<const DirectionIndex> Read(ImageReader& image, const WordColumns& columns,
                                                    std::shared_ptr<const void> owner, Direction direction,
                                                    const HashKey& hash_key);
  void Write(ImageWriter& image) const;

  void Prepare(std::u32string_view word, PreparedWord& prepared) const;
  // Prefetching, in two passes a few words apart, ahead of Find: the table
  // entries a prepared word's first steps read, then the keys they point at.
  void PrefetchEntries(const PreparedWord& word) const;
  void PrefetchKeys(const PreparedWord& word) const;

  std::optional<IndexMatch> Find(const PreparedWord& word, LookupStep step) const;

  std::size_t MemoryBytes() const;
  std::size_t LongestProbe() const { return table_.LongestProbe(); }

 private:
  DirectionIndex(const WordColumns& columns, std::shared_ptr<const void> owner, Direction direction,
                 const HashKey& hash_key);
  std::optional<IndexMatch> AsWritten(const PreparedWord& word) const;
  std::optional<IndexMatch> Key(const PreparedWord& word, std::size_t n, LookupStep step, bool plural) const;
  std::optional<IndexMatch> Shortened(const PreparedWord& word) const;
  std::optional<IndexMatch> CommonBeginning(const PreparedWord& word) const;
  // The longest beginning of the word that any key may start with, at least
  // kShortestCommonBeginning - 1: the beginnings' filter says without a search.
  std::size_t SharedAtMost(const PreparedWord& word) const;
  const KeyTable& WrittenTable() const { return separate_written_ ? written_table_ : table_; }
  const KeyColumn& WrittenColumn() const { return separate_written_ ? written_column_ : column_; }

  std::shared_ptr<const void> owner_;
  HashKey hash_key_;
  KeyColumn column_;
  KeyTable table_;
  SortedKeys sorted_;
  BeginningFilter beginnings_;
  // Spanish keys are matched with their accents folded; the accented words
  // are also kept as written, in a table of their own. English keys are
  // matched as written in the one table.
  bool separate_written_ = false;
  KeyColumn written_column_;
  KeyTable written_table_;
};

// Inline: the run asks these for every word.
inline void DirectionIndex::PrefetchEntries(const PreparedWord& word) const {
  const std::size_t length = word.length();
  if (word.accented) WrittenTable().PrefetchEntry(word.written_hash);
  table_.PrefetchEntry(word.hashes[length]);
  if (word.MayBePlural(length)) table_.PrefetchEntry(word.hashes[length - 1]);
  if (length >= kShortestCommonBeginning) beginnings_.Prefetch(word.hashes[kShortestCommonBeginning]);
}

inline void DirectionIndex::PrefetchKeys(const PreparedWord& word) const {
  const std::size_t length = word.length();
  if (word.accented) WrittenTable().PrefetchKey(WrittenColumn(), word.written_hash);
  table_.PrefetchKey(column_, word.hashes[length]);
  if (word.MayBePlural(length)) table_.PrefetchKey(column_, word.hashes[length - 1]);
}

// The word's first `n` characters as a key; with `plural`, followed by an s.
inline std::optional<IndexMatch> DirectionIndex::Key(const PreparedWord& word, std::size_t n, LookupStep step,
                                                     bool plural) const {
  const auto found = table_.Find(column_, std::string_view(word.folded).substr(0, n), word.hashes[n]);
  if (!found) return std::nullopt;
  return IndexMatch{found->slot, found->value, step, plural ? n + 1 : n, plural};
}

inline std::optional<IndexMatch> DirectionIndex::Find(const PreparedWord& word, LookupStep step) const {
  const std::size_t length = word.length();
  switch (step) {
    case LookupStep::AsWritten:
      return AsWritten(word);
    case LookupStep::Exact:
      return Key(word, length, step, false);
    case LookupStep::Plural:
      if (!word.MayBePlural(length)) return std::nullopt;
      return Key(word, length - 1, step, true);
    case LookupStep::Shortened:
      return Shortened(word);
    case LookupStep::CommonBeginning:
      return CommonBeginning(word);
  }
  return std::nullopt;
}

inline std::optional<IndexMatch> DirectionIndex::AsWritten(const PreparedWord& word) const {
  if (!word.accented) return std::nullopt;
  const auto found = WrittenTable().Find(WrittenColumn(), word.written, word.written_hash);
  if (!found) return std::nullopt;
  return IndexMatch{found->slot, found->value, LookupStep::AsWritten, word.length(), false};
}

}  // namespace parlavo
