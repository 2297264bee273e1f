#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/status.h"
#include "dictionary/direction.h"

namespace parlavo {

// Phrases of two to four words and their translations, kept beside the
// dictionary in a file of its form ("english phrase:spanish phrase" a line),
// so that `index`, whose lines may hold several words, keeps its meaning. A
// phrase is matched as words are: without regard to case, a text with an
// accent as written first ("no sé" takes "no sé" where both are lines), then
// with accents folded ("sín embargo" takes "sin embargo"); the first line of
// a spelling wins. A line whose source side is not two to four words serves
// only the other direction.
class PhraseTable {
 public:
  static constexpr std::size_t kShortest = 2, kLongest = 4;
  static constexpr const char* kFileName = "phrases";
  // A larger file is no phrase table: refused before it takes the memory.
  static constexpr std::size_t kFileSizeLimit = std::size_t{64} * 1024 * 1024;

  // The file's bytes, UTF-8 or Windows-1252 as `index`; lines without a
  // colon are skipped.
  static PhraseTable FromBytes(std::string_view bytes);

  struct Match {
    std::size_t words = 0;      // how many of the words the phrase takes
    std::u32string_view value;  // valid until the thread's next Find
  };
  // The longest phrase that the words begin; `words` are the words as the
  // cascade would look them up (edges set aside).
  std::optional<Match> Find(Direction direction, std::span<const std::u32string_view> words) const;
  // Whether some phrase begins with this word: most words start none, and
  // are answered at the cost of one folded hash.
  bool MayStart(Direction direction, std::u32string_view word) const;
  // Whether some phrase begins with these two words, already folded to key
  // bytes as a run prepares its words for the index (dictionary/word_key.h):
  // "the" starts many phrases, "the end" few.
  bool MayStartKeys(Direction direction, std::string_view first, std::string_view second) const;
  // The same from the keys' SideTableHash (dictionary/word_hash.h), for a
  // run that made them already.
  bool MayStartHashes(Direction direction, std::uint64_t first, std::uint64_t second) const;

  bool empty() const { return lines_.empty(); }
  // The lines kept, in order, for the plain scan the tests check Find against.
  std::size_t size() const { return lines_.size(); }
  // Line i's english and spanish sides.
  std::pair<std::u32string, std::u32string> Pair(std::size_t i) const;

  // A phrase's key: each word folded, joined by single spaces.
  static std::u32string Key(std::span<const std::u32string_view> words);

 private:
  // Open addressing on the hashes of the keys: a million lines take a few
  // arrays, not a string and a node each. A slot keeps 32 bits of the hash,
  // and a match is checked against the line's own words, so two keys that
  // share them stay apart.
  class Slots {
   public:
    void Reserve(std::size_t count);
    // False when a line with the same key came first.
    bool Insert(std::uint64_t hash, std::uint32_t line, const PhraseTable& table, Direction direction,
                std::span<const std::u32string_view> words);
    std::optional<std::uint32_t> Find(std::uint64_t hash, const PhraseTable& table, Direction direction,
                                      std::span<const std::u32string_view> words) const;

   private:
    struct Slot {
      std::uint32_t check = 0;  // 0: empty
      std::uint32_t line = 0;   // the first line with that key
    };
    std::vector<Slot> slots_;
  };
  // The same for the hashes alone (a false yes costs a Find, no more).
  class HashSet {
   public:
    void Reserve(std::size_t count);
    void Insert(std::uint64_t hash);
    bool Contains(std::uint64_t hash) const;

   private:
    std::vector<std::uint32_t> checks_;  // 0: empty
  };
  struct Line {
    std::uint32_t begin, colon, end;  // in bytes_
  };
  std::string_view SideBytes(Direction direction, std::uint32_t line, bool source) const;
  void Decode(std::string_view bytes, std::u32string& text) const;
  // How words equal a line's source side: not at all, only with accents
  // folded, or as written; case never counts.
  enum class Likeness : std::uint8_t { None, Folded, AsWritten };
  Likeness LikenessTo(std::span<const std::u32string_view> words, Direction direction, std::uint32_t line) const;

  // The lines kept, as the file has them (a byte a character in Windows-1252,
  // and about that in UTF-8): decoded where a phrase is found.
  std::string bytes_;
  bool utf8_ = false;
  std::vector<Line> lines_;
  Slots keys_[2];           // the whole phrases of each direction
  HashSet first_words_[2];  // the hashes of their folded first words
  HashSet first_pairs_[2];  // and of their first two words
};

}  // namespace parlavo
