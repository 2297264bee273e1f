#include "dictionary/direction_index.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <thread>

#include "text/cp1252.h"

namespace parlavo {
namespace {

// Only words that hold an accent can equal an accented word of a text, so
// only they are kept as written.
bool HoldsAccent(std::string_view word) {
  static const std::array<bool, 256> kAccented = [] {
    std::array<bool, 256> accented{};
    for (int b = 0; b < 256; ++b) accented[b] = ChangesWhenFolded(cp1252::ToUnicode(static_cast<unsigned char>(b)));
    return accented;
  }();
  return std::any_of(word.begin(), word.end(), [](char c) { return kAccented[static_cast<unsigned char>(c)]; });
}

}  // namespace

DirectionIndex::DirectionIndex(const WordColumns& columns, std::shared_ptr<const void> owner, Direction direction,
                               const HashKey& hash_key)
    : owner_(std::move(owner)), hash_key_(hash_key) {
  if (direction == Direction::EnglishToSpanish) {
    column_ = {columns, WordColumns::Side::English, &Cp1252KeyFold()};
  } else {
    // Matching folds the Spanish words' accents; the words keep them, since
    // without its accent a Spanish word is often another word (año, ano).
    column_ = {columns, WordColumns::Side::Spanish, &Cp1252FoldedKeyFold()};
    written_column_ = {columns, WordColumns::Side::Spanish, &Cp1252KeyFold()};
    separate_written_ = true;
  }
}

std::shared_ptr<const DirectionIndex> DirectionIndex::Build(const WordColumns& columns,
                                                            std::shared_ptr<const void> owner, Direction direction,
                                                            const HashKey& hash_key) {
  std::shared_ptr<DirectionIndex> index(new DirectionIndex(columns, std::move(owner), direction, hash_key));
  DirectionIndex& built = *index;
  const auto build_tables = [&built] {
    built.table_.Build(built.column_, built.hash_key_);
    if (built.separate_written_) built.written_table_.Build(built.written_column_, built.hash_key_, HoldsAccent);
  };
  const auto build_sorted = [&built] {
    built.sorted_.Build(built.column_, kShortestCommonBeginning);
    built.beginnings_.Build(built.column_, built.hash_key_, built.sorted_.DistinctBeginnings());
  };
  // The tables and the sorted keys only read the keys: two threads build them.
  try {
    std::thread sorted(build_sorted);
    build_tables();
    sorted.join();
  } catch (const std::system_error&) {  // no thread to be had: one after the other
    build_tables();
    build_sorted();
  }
  return index;
}

void DirectionIndex::Write(ImageWriter& image) const {
  table_.Write(image);
  sorted_.Write(image);
  beginnings_.Write(image);
  if (separate_written_) written_table_.Write(image);
}

std::shared_ptr<const DirectionIndex> DirectionIndex::Read(ImageReader& image, const WordColumns& columns,
                                                           std::shared_ptr<const void> owner, Direction direction,
                                                           const HashKey& hash_key) {
  std::shared_ptr<DirectionIndex> index(new DirectionIndex(columns, std::move(owner), direction, hash_key));
  if (!index->table_.Read(image) || !index->sorted_.Read(image, index->column_) || !index->beginnings_.Read(image) ||
      (index->separate_written_ && !index->written_table_.Read(image)))
    return nullptr;
  return index;
}

void DirectionIndex::Prepare(std::u32string_view word, PreparedWord& prepared) const {
  // Folded bytes and the hash of every beginning of the word, in one pass.
  const std::size_t length = word.size();
  prepared.folded.resize(length);
  prepared.hashes.resize(length + 1);
  // A local copy: the byte stores below could alias the index's own, which
  // would then be read again for every byte.
  const HashKey key = hash_key_;
  std::uint64_t hash = key.seed;
  prepared.hashes[0] = hash;
  bool accented = false;
  for (std::size_t i = 0; i < length; ++i) {
    accented = accented || ChangesWhenFolded(word[i]);
    const unsigned char byte = FoldedKeyByte(word[i]);
    prepared.folded[i] = static_cast<char>(byte);
    hash = key.Step(hash, byte);
    prepared.hashes[i + 1] = hash;
  }
  prepared.accented = accented;
  if (!accented) return;
  prepared.written.resize(length);
  std::uint64_t written_hash = key.seed;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char byte = KeyByte(word[i]);
    prepared.written[i] = static_cast<char>(byte);
    written_hash = key.Step(written_hash, byte);
  }
  prepared.written_hash = written_hash;
}

std::size_t DirectionIndex::SharedAtMost(const PreparedWord& word) const {
  std::size_t shared = kShortestCommonBeginning - 1;
  while (shared < word.length() && beginnings_.MayBegin(word.hashes[shared + 1])) ++shared;
  return shared;
}

std::optional<IndexMatch> DirectionIndex::Shortened(const PreparedWord& word) const {
  const std::size_t length = word.length();
  if (length <= kShortestShortening) return std::nullopt;
  // The whole word was an earlier step. A beginning of n characters can be
  // a key only when some key starts with it (n <= shared), and a key's
  // plural only when n - 1 <= shared.
  const std::size_t longest = std::min(length - 1, SharedAtMost(word) + 1);
  for (std::size_t n = longest; n >= kShortestShortening; --n) table_.PrefetchEntry(word.hashes[n]);
  for (std::size_t n = longest; n >= kShortestShortening; --n) {
    if (auto match = Key(word, n, LookupStep::Shortened, false)) return match;
    if (word.MayBePlural(n))
      if (auto match = Key(word, n - 1, LookupStep::Shortened, true)) return match;
  }
  return std::nullopt;
}

std::optional<IndexMatch> DirectionIndex::CommonBeginning(const PreparedWord& word) const {
  // Without a key that may start with its first letters, no search is needed.
  if (word.length() < kShortestCommonBeginning || !beginnings_.MayBegin(word.hashes[kShortestCommonBeginning]))
    return std::nullopt;
  const SortedKeys::Neighbourhood near = sorted_.Locate(column_, word.folded);
  if (near.shared < kShortestCommonBeginning) return std::nullopt;
  const auto line = sorted_.FirstWithBeginning(column_, word.folded, near);
  if (!line) return std::nullopt;
  return IndexMatch{*line, column_.Value(*line), LookupStep::CommonBeginning, near.shared, false};
}

std::size_t DirectionIndex::MemoryBytes() const {
  return table_.MemoryBytes() + sorted_.MemoryBytes() + beginnings_.MemoryBytes() + written_table_.MemoryBytes();
}

}  // namespace parlavo
