#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "dictionary/index_file.h"
#include "dictionary/word_columns.h"
#include "dictionary/word_index.h"

namespace parlavo {

// The word-pair store read from the file `index`: its raw lines, and two word
// columns split at each line's first colon, both as written in the file.
// Lines are numbered from 0; cells past the last line read as empty strings.
// Every character is one Windows-1252 byte.
class Dictionary {
 public:
  static constexpr int kCapacity = 500000;
  static constexpr std::size_t kSpanishWordLimit = WordColumns::kSpanishWordLimit;
  static constexpr const char* kFileName = "index";
  // Left beside a user's `index` by parlavo-launcher when a newer default
  // dictionary was not copied over the user's own changes; shown once.
  static constexpr const char* kKeptNoteFileName = ".index-kept";
  // Far above any real dictionary of kCapacity lines; it keeps a device or a
  // huge file from taking the memory.
  static constexpr std::size_t kFileSizeLimit = std::size_t{256} * 1024 * 1024;

  // Reads the lines and splits them into pairs. On failure the store keeps
  // what it held. The lookup
  // indexes of each direction are built when first asked for (a batch run
  // needs one of them), or all at once with BuildIndexes.
  Status LoadIndex(const std::filesystem::path& file = kFileName);
  // The same from bytes already in memory (`name` only for messages).
  Status LoadBytes(std::string bytes, const std::string& name = kFileName);

  // Matching folds the Spanish column's accents; the words keep them, since
  // without its accent a Spanish word is often another word (año, ano).
  void BuildIndexes() const;

  int LineCount() const { return columns_.LineCount(); }
  // Lines split into a pair: the lines before the first empty line or the
  // first line without a colon.
  int PairCount() const { return columns_.PairCount(); }
  // How the file was written; the store holds Windows-1252 either way.
  IndexEncoding encoding() const { return encoding_; }
  std::string_view Line(int i) const { return columns_.Line(i); }
  std::string_view EnglishWord(int i) const { return columns_.Word(i, WordColumns::Side::English); }
  std::string_view SpanishWord(int i) const { return columns_.Word(i, WordColumns::Side::Spanish); }

  // Indexes over the case-folded English column and the case- and
  // accent-folded Spanish column; entry i is line i.
  const WordIndex& EnglishIndex() const;
  const WordIndex& SpanishIndex() const;
  // Over the case-folded Spanish words that hold an accent, with their accents.
  const WordIndex& AccentedSpanishIndex() const;

  // What an image was made from: the `index` file's size, modification
  // time and a checksum of its bytes. An image is only read for the same.
  struct ImageSource {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::uint64_t checksum = 0;
  };
  // Writes the store and both directions' indexes (built now if they are
  // not yet) as one block of bytes that ReadImage reads in place.
  void WriteImage(std::ostream& out, const ImageSource& source) const;
  // Takes the store from an image that WriteImage wrote for the same source and
  // by the same rules, keeping views into `image`, whose bytes `owner` keeps
  // alive. It returns false and keeps what it held when the image is not
  // such an image or is damaged; a crafted image that passes gives wrong
  // words at worst, since every read is checked against its array's size.
  bool ReadImage(std::string_view image, std::shared_ptr<const void> owner, const ImageSource& source);

  std::size_t MemoryBytes() const;

 private:
  struct Store;
  static Status ReadLinesFromBytes(std::string bytes, const std::string& name, Store& store);
  static int CountPairs(const Store& store);
  void BuildSpanishIndexes() const;
  // What each index's keys are: which column, folded how.
  WordIndex::Keys EnglishKeys() const;
  WordIndex::Keys SpanishKeys() const;
  WordIndex::Keys AccentedSpanishKeys() const;

  // The lines are views into a Store or an image, which store_owner_
  // keeps alive; copies of the dictionary share them, and so do the indexes.
  std::shared_ptr<const void> store_owner_;
  WordColumns columns_;
  IndexEncoding encoding_ = IndexEncoding::Cp1252;
  WordIndex::HashKey hash_key_ = WordIndex::NewHashKey();
  // Built on first use; a reload marks them out of date.
  mutable bool english_built_ = false;
  mutable bool spanish_built_ = false;
  mutable WordIndex english_index_;
  mutable WordIndex spanish_index_;
  mutable WordIndex accented_spanish_index_;  // the Spanish words that hold an accent, case-folded
};

}  // namespace parlavo
