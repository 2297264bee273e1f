#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "base/status.h"
#include "dictionary/direction.h"
#include "dictionary/index_file.h"
#include "dictionary/word_columns.h"
#include "dictionary/word_hash.h"

namespace parlavo {

class DirectionIndex;  // dictionary/direction_index.h: what a lookup asks

// Which indexes a load of the dictionary builds, and with which hash key.
struct IndexOptions {
  // A batch run needs one direction only.
  bool english_to_spanish = true;
  bool spanish_to_english = true;
  // Drawn at random when not given; tests fix it so that a failure replays.
  std::optional<HashKey> hash_key;
  static IndexOptions Only(Direction direction) {
    return {direction == Direction::EnglishToSpanish, direction == Direction::SpanishToEnglish, std::nullopt};
  }
};

// The word-pair store read from the file `index`: its raw lines, two word
// columns split at each line's first colon, both as written in the file,
// and an index for each direction. Lines are numbered from 0; cells past the
// last line read as empty strings. Every character is one Windows-1252 byte.
// A loaded store never changes: a copy shares it, and a reload makes a new
// one, so a run that holds a copy is never touched by a reload.
class Dictionary {
 public:
  static constexpr int kCapacity = 500000;
  static constexpr std::size_t kSpanishWordLimit = WordColumns::kSpanishWordLimit;
  static constexpr const char* kFileName = "index";
  // Far above any real dictionary of kCapacity lines; it keeps a device or a
  // huge file from taking the memory.
  static constexpr std::size_t kFileSizeLimit = std::size_t{256} * 1024 * 1024;

  // Reads the lines, splits them into pairs and builds the indexes. On
  // failure the store keeps what it held.
  Status LoadIndex(const std::filesystem::path& file = kFileName, const IndexOptions& options = {});
  // The same from bytes already in memory (`name` only for messages).
  Status LoadBytes(std::string bytes, const std::string& name = kFileName, const IndexOptions& options = {});

  // A copy that shares this store, with the indexes it lacks built.
  Dictionary WithBothIndexes() const;

  int LineCount() const { return columns_.LineCount(); }
  // Lines split into a pair: the lines before the first empty line or the
  // first line without a colon.
  int PairCount() const { return columns_.PairCount(); }
  // How the file was written; the store holds Windows-1252 either way.
  IndexEncoding encoding() const { return encoding_; }
  // The lines of a UTF-8 file whose characters beyond Windows-1252 the
  // store holds as "?": their words are found no more as written.
  const LostLetters& lost_letters() const { return lost_letters_; }
  std::string_view Line(int i) const { return columns_.Line(i); }
  std::string_view EnglishWord(int i) const { return columns_.Word(i, WordColumns::Side::English); }
  std::string_view SpanishWord(int i) const { return columns_.Word(i, WordColumns::Side::Spanish); }

  bool HasIndex(Direction direction) const { return IndexPointer(direction) != nullptr; }
  // The direction's index; it must have been built (std::logic_error if not).
  const DirectionIndex& Index(Direction direction) const;

  // What an image was made from: the `index` file's size, modification
  // time and a checksum of its bytes, and where the file's identity is
  // settled (no change of its bytes could have kept it), its device, inode
  // and change time. An image serves a file of the same size, time and
  // checksum, or one of the same settled identity without its bytes read.
  struct ImageSource {
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::uint64_t checksum = 0;
    bool checksummed = true;  // false: the file is known by its identity alone
    bool identified = false;  // its identity is settled
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t changed = 0;  // nanoseconds
  };
  // Writes the store and both directions' indexes (built now for the image
  // if they are not yet) as one block of bytes that ReadImage reads in place;
  // `out` must be seekable (a file, a string stream): the header's checksum
  // is written last.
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
  void BuildIndexes(bool english_to_spanish, bool spanish_to_english);
  std::shared_ptr<const DirectionIndex>& IndexPointer(Direction direction) {
    return direction == Direction::EnglishToSpanish ? english_to_spanish_ : spanish_to_english_;
  }
  const std::shared_ptr<const DirectionIndex>& IndexPointer(Direction direction) const {
    return direction == Direction::EnglishToSpanish ? english_to_spanish_ : spanish_to_english_;
  }

  // The lines are views into a Store or an image, which store_owner_
  // keeps alive; copies of the dictionary share them, and so do the indexes.
  std::shared_ptr<const void> store_owner_;
  WordColumns columns_;
  IndexEncoding encoding_ = IndexEncoding::Cp1252;
  LostLetters lost_letters_;
  HashKey hash_key_;
  std::shared_ptr<const DirectionIndex> english_to_spanish_;
  std::shared_ptr<const DirectionIndex> spanish_to_english_;
};

}  // namespace parlavo
