#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/status.h"
#include "dictionary/direction.h"

namespace parlavo {

// Phrases of two to four words and their translations, kept beside the
// dictionary in a file of its form ("english phrase:spanish phrase" a line),
// so that `index`, whose lines may hold several words, keeps its meaning. A
// phrase is matched as words are: case and accents folded; the first line
// wins. A line whose source side is not two to four words serves only the
// other direction.
class PhraseTable {
 public:
  static constexpr std::size_t kShortest = 2, kLongest = 4;
  static constexpr const char* kFileName = "phrases";
  // A larger file is no phrase table: refused before it takes the memory.
  static constexpr std::size_t kFileSizeLimit = std::size_t{64} * 1024 * 1024;

  // The file's bytes, UTF-8 or Windows-1252 as `index`; lines without a
  // colon are skipped.
  static PhraseTable FromBytes(std::string_view bytes);
  // The table of a phrase file, shared by the runs that use it; the reason
  // when the file cannot be read.
  static Status ReadFile(const std::filesystem::path& file, std::shared_ptr<const PhraseTable>& table);

  struct Match {
    std::size_t words = 0;  // how many of the words the phrase takes
    std::u32string_view value;
  };
  // The longest phrase that the words begin; `words` are the words as the
  // cascade would look them up (edges set aside).
  std::optional<Match> Find(Direction direction, std::span<const std::u32string_view> words) const;
  // Whether some phrase begins with this word: most words start none, and
  // are answered at the cost of one folded hash.
  bool MayStart(Direction direction, std::u32string_view word) const;

  bool empty() const { return pairs_.empty(); }
  // The lines in order, for the plain scan the tests check Find against.
  const std::vector<std::pair<std::u32string, std::u32string>>& pairs() const { return pairs_; }

  // A phrase's key: each word folded, joined by single spaces.
  static std::u32string Key(std::span<const std::u32string_view> words);

 private:
  std::vector<std::pair<std::u32string, std::u32string>> pairs_;    // english, spanish
  std::unordered_map<std::u32string, std::size_t> keys_[2];         // key -> the first pair with it
  std::unordered_map<std::u32string, std::size_t> first_words_[2];  // folded first word -> phrases with it
};

}  // namespace parlavo
