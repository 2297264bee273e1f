/*
 * Builds a phrase table from a file's bytes and finds the longest phrase at the start of a run of
 * words. Each direction has its own map from folded key to pair index and its own map of first
 * words, which MayStart asks so that a caller can skip Find. Lookups change nothing in the table,
 * and their scratch keys are per thread. A Match's value is a view into pairs_, so it must not
 * outlive the table.
 */
#include "dictionary/phrase_table.h"

#include <array>

#include "base/file_bytes.h"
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
    // With no further space, end is the text's size and the loop stops. Repeated spaces give empty
    // pieces, which are dropped.
    const std::size_t end = std::min(text.find(U' ', start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::size_t Side(Direction direction) { return direction == Direction::EnglishToSpanish ? 0 : 1; }

void AppendFolded(std::u32string_view word, std::u32string& key) {
  for (const char32_t c : word) key.push_back(FoldAccent(FoldCase(c)));
}

}  // namespace

// Find builds this same form by itself, so a change to the folding or the joining space must be
// made in both.
std::u32string PhraseTable::Key(std::span<const std::u32string_view> words) {
  std::u32string key;
  for (const std::u32string_view word : words) {
    if (!key.empty()) key.push_back(U' ');
    AppendFolded(word, key);
  }
  return key;
}

Status PhraseTable::ReadFile(const std::filesystem::path& file, std::shared_ptr<const PhraseTable>& table) {
  std::string bytes;
  // On a failed read the caller's table is left as it was.
  if (Status read = ReadFileBytes(file, bytes, kFileSizeLimit); !read.ok()) return read;
  table = std::make_shared<const PhraseTable>(FromBytes(bytes));
  return Status::Ok();
}

PhraseTable PhraseTable::FromBytes(std::string_view bytes) {
  PhraseTable table;
  const bool utf8_file = DetectIndexEncoding(bytes) == IndexEncoding::Utf8;
  for (const std::string_view line : IndexFileLines(bytes)) {
    const std::u32string text = utf8_file ? utf8::Decode(line) : cp1252::Decode(line);
    // The first colon splits the line; later ones stay in the Spanish text.
    const std::size_t colon = text.find(U':');
    if (colon == text.npos) continue;
    std::u32string english = text.substr(0, colon), spanish = text.substr(colon + 1);
    // The index this pair will take if either direction keeps it. It is stored once, after the
    // loop, and both directions' keys point to it.
    const std::size_t pair = table.pairs_.size();
    bool kept = false;
    for (const Direction direction : {Direction::EnglishToSpanish, Direction::SpanishToEnglish}) {
      const auto words = SplitWords(direction == Direction::EnglishToSpanish ? english : spanish);
      if (words.size() < kShortest || words.size() > kLongest) continue;
      // try_emplace leaves an earlier line's key in place, and a repeated phrase is not counted
      // among the first words either.
      if (!table.keys_[Side(direction)].try_emplace(Key(words), pair).second) continue;
      ++table.first_words_[Side(direction)][Key(std::span(words).first(1))];
      kept = true;
    }
    if (kept) table.pairs_.emplace_back(std::move(english), std::move(spanish));
  }
  return table;
}

bool PhraseTable::MayStart(Direction direction, std::u32string_view word) const {
  const auto& first_words = first_words_[Side(direction)];
  if (first_words.empty()) return false;
  thread_local std::u32string key;  // grown once, then reused: no allocation a word
  key.clear();
  AppendFolded(word, key);
  return first_words.contains(key);
}

std::optional<PhraseTable::Match> PhraseTable::Find(Direction direction,
                                                    std::span<const std::u32string_view> words) const {
  const auto& keys = keys_[Side(direction)];
  if (keys.empty() || words.size() < kShortest) return std::nullopt;
  // The longest key is built once and cut back a word at a time.
  thread_local std::u32string key;
  std::array<std::size_t, kLongest + 1> ends{};
  key.clear();
  const std::size_t longest = std::min(words.size(), kLongest);
  for (std::size_t n = 0; n < longest; ++n) {
    if (n > 0) key.push_back(U' ');
    AppendFolded(words[n], key);
    // ends[n] is the key's length after n words: "by the way" gives 2, 6 and 10, so cutting to 6
    // leaves "by the".
    ends[n + 1] = key.size();
  }
  // Going from long to short makes the longest phrase win. The loop stops at one word, so n never
  // wraps below zero.
  for (std::size_t n = longest; n >= kShortest; --n) {
    key.resize(ends[n]);
    const auto found = keys.find(key);
    if (found == keys.end()) continue;
    const auto& [english, spanish] = pairs_[found->second];
    return Match{
        n, direction == Direction::EnglishToSpanish ? std::u32string_view(spanish) : std::u32string_view(english)};
  }
  return std::nullopt;
}

}  // namespace parlavo
