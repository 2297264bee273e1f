/*
 * Searches the dictionary's pairs by folded bytes. The constructor folds every line once into one
 * block and records where each begins; Find folds the query to the same kind of bytes, scans the
 * block and turns each match's offset back into a pair number through those starts. LinesWithWord
 * stands apart: it needs no block and compares one side's whole words straight from the
 * dictionary.
 */
#include "dictionary/line_search.h"

#include <algorithm>
#include <functional>

#include "dictionary/word_key.h"

namespace parlavo {

LineSearch::LineSearch(const Dictionary& dictionary) {
  const ByteFold& fold = Cp1252FoldedKeyFold();
  const int pairs = dictionary.PairCount();
  starts_.reserve(static_cast<std::size_t>(pairs) + 1);
  for (int i = 0; i < pairs; ++i) {
    starts_.push_back(static_cast<std::uint32_t>(folded_.size()));
    for (const char c : dictionary.Line(i)) folded_.push_back(static_cast<char>(fold[static_cast<unsigned char>(c)]));
    folded_.push_back('\n');
  }
  starts_.push_back(static_cast<std::uint32_t>(folded_.size()));
}

LineSearch::Result LineSearch::Find(std::u32string_view query, std::size_t limit) const {
  Result result;
  const std::size_t lines = starts_.empty() ? 0 : starts_.size() - 1;
  if (query.empty()) {
    result.total = lines;
    for (std::size_t i = 0; i < std::min(lines, limit); ++i) result.lines.push_back(static_cast<int>(i));
    return result;
  }
  std::string key;
  for (const char32_t c : query) {
    const unsigned char byte = FoldedKeyByte(c);
    // '\n' separates the lines in the block, so a query holding one could match across two of
    // them.
    if (byte == kNoMatchByte || c == U'\n') return result;  // no line holds it
    key.push_back(static_cast<char>(byte));
  }
  const std::boyer_moore_horspool_searcher searcher(key.begin(), key.end());
  auto at = folded_.begin();
  while (true) {
    at = std::search(at, folded_.end(), searcher);
    if (at == folded_.end()) break;
    const auto offset = static_cast<std::uint32_t>(at - folded_.begin());
    const auto next = std::upper_bound(starts_.begin(), starts_.end(), offset);
    // Past the limit only the total grows; the scan still runs to the end.
    if (result.lines.size() < limit) result.lines.push_back(static_cast<int>(next - starts_.begin() - 1));
    ++result.total;
    at = folded_.begin() + *next;  // a line counts once
  }
  return result;
}

std::vector<int> LinesWithWord(const Dictionary& dictionary, WordColumns::Side side, std::u32string_view word) {
  std::string key;
  for (const char32_t c : word) key.push_back(static_cast<char>(FoldedKeyByte(c)));
  const ByteFold& fold = Cp1252FoldedKeyFold();
  std::vector<int> lines;
  for (int i = 0; i < dictionary.PairCount(); ++i) {
    const std::string_view candidate =
        side == WordColumns::Side::English ? dictionary.EnglishWord(i) : dictionary.SpanishWord(i);
    // The sizes are compared first because std::equal reads as many bytes of key as candidate has.
    if (candidate.size() == key.size() &&
        std::equal(candidate.begin(), candidate.end(), key.begin(), [&](char a, char b) {
          return fold[static_cast<unsigned char>(a)] == static_cast<unsigned char>(b);
        }))
      lines.push_back(i);
  }
  return lines;
}

}  // namespace parlavo
