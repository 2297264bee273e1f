#include "dictionary/phrase_table.h"

#include "dictionary/index_file.h"
#include "text/accent_fold.h"
#include "text/cp1252.h"
#include "text/letter_case.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

std::vector<std::u32string_view> SplitWords(std::u32string_view text) {
  std::vector<std::u32string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(U' ', start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::size_t Side(Direction direction) { return direction == Direction::EnglishToSpanish ? 0 : 1; }

}  // namespace

std::u32string PhraseTable::Key(std::span<const std::u32string_view> words) {
  std::u32string key;
  for (const std::u32string_view word : words) {
    if (!key.empty()) key.push_back(U' ');
    for (const char32_t c : word) key.push_back(FoldAccent(FoldCase(c)));
  }
  return key;
}

PhraseTable PhraseTable::FromBytes(std::string_view bytes) {
  PhraseTable table;
  const bool utf8_file = DetectIndexEncoding(bytes) == IndexEncoding::Utf8;
  for (const std::string_view line : IndexFileLines(bytes)) {
    const std::u32string text = utf8_file ? utf8::Decode(line) : cp1252::Decode(line);
    const std::size_t colon = text.find(U':');
    if (colon == text.npos) continue;
    std::u32string english = text.substr(0, colon), spanish = text.substr(colon + 1);
    const std::size_t pair = table.pairs_.size();
    bool kept = false;
    for (const Direction direction : {Direction::EnglishToSpanish, Direction::SpanishToEnglish}) {
      const auto words = SplitWords(direction == Direction::EnglishToSpanish ? english : spanish);
      if (words.size() < kShortest || words.size() > kLongest) continue;
      kept = table.keys_[Side(direction)].try_emplace(Key(words), pair).second || kept;
    }
    if (kept) table.pairs_.emplace_back(std::move(english), std::move(spanish));
  }
  return table;
}

std::optional<PhraseTable::Match> PhraseTable::Find(Direction direction,
                                                    std::span<const std::u32string_view> words) const {
  const auto& keys = keys_[Side(direction)];
  if (keys.empty()) return std::nullopt;
  for (std::size_t n = std::min(words.size(), kLongest); n >= kShortest; --n) {
    const auto found = keys.find(Key(words.first(n)));
    if (found == keys.end()) continue;
    const auto& [english, spanish] = pairs_[found->second];
    return Match{
        n, direction == Direction::EnglishToSpanish ? std::u32string_view(spanish) : std::u32string_view(english)};
  }
  return std::nullopt;
}

}  // namespace parlavo
