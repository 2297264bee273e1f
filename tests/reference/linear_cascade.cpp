/*
 * Finds a word's translation by walking the dictionary slots in order, one scan for each way of
 * matching. LinearLookupWord starts with the strictest match and loosens it step by step: as
 * written, folded, plural, by hyphen parts, shortened, and last by a shared beginning. The first
 * step that answers ends the search, and within a scan the lowest matching slot wins. Columns
 * hides the direction by choosing which column is the key and which the value. A word that nothing
 * matches comes back unchanged.
 */
#include "reference/linear_cascade.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dictionary/word_key.h"
#include "engine/words/match_case.h"
#include "engine/words/word_shape.h"
#include "text/accent_fold.h"
#include "text/cp1252.h"
#include "text/letter_case.h"

namespace parlavo {
namespace {

bool SameLetter(char key_byte, char32_t c) {
  // The cast keeps bytes above 127 from turning negative where char is signed. Only case is folded
  // here, so an accent has to match.
  return FoldCase(cp1252::ToUnicode(static_cast<unsigned char>(key_byte))) == FoldCase(c);
}

// The word's characters are folded; so are the Spanish column's, the English
// column's are not.
bool SameFoldedLetter(char key_byte, char32_t c, bool fold_key) {
  const char32_t key = cp1252::ToUnicode(static_cast<unsigned char>(key_byte));
  return FoldCase(fold_key ? FoldAccent(key) : key) == FoldCase(FoldAccent(c));
}

template <typename SameLetters>
bool EqualBy(std::string_view key, std::u32string_view word, SameLetters same) {
  // One key byte decodes to one character, so unequal sizes settle the answer and the loop can
  // index both with i.
  if (key.size() != word.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (!same(key[i], word[i])) return false;
  return true;
}

bool KeyEqualsAsWritten(std::string_view key, std::u32string_view word) { return EqualBy(key, word, SameLetter); }

struct Columns {
  const Dictionary& dictionary;
  bool from_spanish;
  bool KeyEquals(std::string_view key, std::u32string_view word) const {
    return EqualBy(key, word, [this](char k, char32_t c) { return SameFoldedLetter(k, c, from_spanish); });
  }
  // Slots are numbered from 1, as the scans are written.
  std::string_view Key(int k) const {
    return from_spanish ? dictionary.SpanishWord(k - 1) : dictionary.EnglishWord(k - 1);
  }
  std::u32string Value(int k) const {
    return cp1252::Decode(from_spanish ? dictionary.EnglishWord(k - 1) : dictionary.SpanishWord(k - 1));
  }
};

// For "casas" against the key "casa": 4 + 1 is 5, the first four letters match and the last is an
// s of either case. The size test comes first, so back() is not reached with an empty word.
bool KeyPluralEquals(const Columns& columns, std::string_view key, std::u32string_view word) {
  return key.size() + 1 == word.size() && columns.KeyEquals(key, word.substr(0, key.size())) &&
         SameLetter('s', word.back());
}

// Needed above all when the key is English: its accents stay while the word's are folded, so in
// Exact a key "café" could not equal "cafe".
std::optional<std::u32string> AsWritten(const Columns& columns, std::u32string_view w) {
  if (std::none_of(w.begin(), w.end(), ChangesWhenFolded)) return std::nullopt;
  for (int k = 1; k <= columns.dictionary.LineCount(); ++k)
    if (KeyEqualsAsWritten(columns.Key(k), w)) return MatchCase(columns.Value(k), w);
  return std::nullopt;
}

std::optional<std::u32string> Exact(const Columns& columns, std::u32string_view w) {
  for (int k = 1; k <= columns.dictionary.LineCount(); ++k)
    if (columns.KeyEquals(columns.Key(k), w)) return MatchCase(columns.Value(k), w);
  return std::nullopt;
}

// The s joins the value before MatchCase, so the casing covers it too: "casas" finds "casa" and
// gives "house" plus s.
std::optional<std::u32string> Plural(const Columns& columns, std::u32string_view w) {
  for (int k = 1; k <= columns.dictionary.LineCount(); ++k)
    if (KeyPluralEquals(columns, columns.Key(k), w)) return MatchCase(columns.Value(k) + U's', w);
  return std::nullopt;
}

}  // namespace

Lookup LinearLookupWord(const Dictionary& dictionary, std::u32string_view w, Direction direction) {
  const Columns columns{dictionary, direction == Direction::SpanishToEnglish};
  const std::size_t length = w.size();

  if (auto r = AsWritten(columns, w)) return {*r, false};
  if (auto r = Exact(columns, w)) return {*r, false};
  // After Exact, so a literal word the dictionary lists is still translated; before the looser
  // steps, so it is not shortened or guessed at.
  if (IsLiteralWord(w)) return {std::u32string(w), true};
  if (auto r = Plural(columns, w)) return {*r, false};
  if (IsHyphenCompound(w)) {  // the whole only as it stands, then its parts
    Lookup parts;
    // The last part ends at the size, so start then becomes size + 1 and the loop stops.
    for (std::size_t start = 0; start <= w.size();) {
      const std::size_t end = std::min(w.find(U'-', start), w.size());
      if (start > 0) parts.text.push_back(U'-');
      const Lookup part = LinearLookupWord(dictionary, w.substr(start, end - start), direction);
      parts.text += part.text;
      parts.unknown = parts.unknown || part.unknown;
      parts.guessed = parts.guessed || part.guessed;
      start = end + 1;
    }
    parts.guessed = parts.guessed && !parts.unknown;  // unknown when a part is, else guessed when a part is
    return parts;
  }
  // A word of five letters tries only its first four, a shorter one nothing. The length test stops
  // an empty word, for which length - 1 wraps to a huge value.
  for (std::size_t n = length - 1; length >= 1 && n >= 4; --n) {
    const std::u32string_view v = w.substr(0, n);
    if (auto r = Exact(columns, v)) return {*r, false, true};
    if (auto r = Plural(columns, v)) return {*r, false, true};
  }
  // Length goes before slot order: a later slot sharing seven letters beats an earlier one sharing
  // six. The value is returned without MatchCase.
  for (std::size_t n = length; n >= 5; --n) {
    for (int k = 1; k <= dictionary.LineCount(); ++k) {
      const std::string_view key = columns.Key(k);
      if (key.size() >= n && columns.KeyEquals(key.substr(0, n), w.substr(0, n)))
        return {columns.Value(k), false, true};
    }
  }
  return {std::u32string(w), !w.empty()};
}

}  // namespace parlavo
