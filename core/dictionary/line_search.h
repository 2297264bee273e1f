#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"

namespace parlavo {

// The dictionary's pairs as a search reads them as the user types: every
// line folded once (case and accents, as lookups fold a text's words) into
// one block of bytes, which each search scans.
class LineSearch {
 public:
  LineSearch() = default;
  explicit LineSearch(const Dictionary& dictionary);

  struct Result {
    std::vector<int> lines;  // from 0, in file order, at most the limit asked for
    std::size_t total = 0;   // every line that holds the query
  };
  // The pairs whose line (either word, or both with the colon) holds
  // `query`, without regard to case or accents. An empty query holds every line.
  Result Find(std::u32string_view query, std::size_t limit) const;

 private:
  std::string folded_;                 // each pair's line folded, followed by '\n'
  std::vector<std::uint32_t> starts_;  // where each line starts in folded_, and one past the last
};

// The lines whose word on `side` is `word` without regard to case or
// accents, in file order: every sense the dictionary gives that word.
std::vector<int> LinesWithWord(const Dictionary& dictionary, WordColumns::Side side, std::u32string_view word);

}  // namespace parlavo
