#include "engine/linear_cascade.h"

#include <optional>
#include <string>

#include "engine/match_case.h"
#include "text/cp1252.h"
#include "text/letter_case.h"

namespace parlavo {
namespace {

struct Columns {
  const Dictionary& dictionary;
  bool from_spanish;
  std::string_view Key(int k) const {
    return from_spanish ? dictionary.SpanishWords(k) : dictionary.EnglishWords(k);
  }
  std::u32string Value(int k) const {
    return cp1252::Decode(from_spanish ? dictionary.EnglishWords(k) : dictionary.SpanishWords(k));
  }
};

// Both sides are folded as Unicode characters, so the key's byte is decoded first.
bool SameLetter(char key_byte, char32_t c) {
  return FoldCase(cp1252::ToUnicode(static_cast<unsigned char>(key_byte))) == FoldCase(c);
}

bool KeyEquals(std::string_view key, std::u32string_view word) {
  // A key has one byte per character, so its size can be compared with the word's.
  if (key.size() != word.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (!SameLetter(key[i], word[i])) return false;
  return true;
}

// The word must be the key plus one s: "casas" matches the key "casa", and Plural then adds an s
// to the value.
bool KeyPluralEquals(std::string_view key, std::u32string_view word) {
  return key.size() + 1 == word.size() && KeyEquals(key, word.substr(0, key.size())) && SameLetter('s', word.back());
}

std::optional<std::u32string> Exact(const Columns& columns, std::u32string_view w) {
  for (int k = 1; k <= columns.dictionary.LineCount(); ++k)
    if (KeyEquals(columns.Key(k), w)) return MatchCase(columns.Value(k), w);
  return std::nullopt;
}

std::optional<std::u32string> Plural(const Columns& columns, std::u32string_view w) {
  for (int k = 1; k <= columns.dictionary.LineCount(); ++k)
    if (KeyPluralEquals(columns.Key(k), w)) return MatchCase(columns.Value(k) + U's', w);
  return std::nullopt;
}

}  // namespace

Lookup LinearLookupWord(const Dictionary& dictionary, std::u32string_view w, Direction direction) {
  const Columns columns{dictionary, direction == Direction::SpanishToEnglish};
  const std::size_t length = w.size();

  if (auto r = Exact(columns, w)) return {*r, false};
  if (auto r = Plural(columns, w)) return {*r, false};
  // A word of 7 letters is tried at 6, 5 and 4. For an empty word length - 1 wraps round to a huge
  // number, and the length test stops the loop before substr is reached.
  for (std::size_t n = length - 1; length >= 1 && n >= 4; --n) {
    const std::u32string_view v = w.substr(0, n);
    if (auto r = Exact(columns, v)) return {*r, false};
    if (auto r = Plural(columns, v)) return {*r, false};
  }
  // Here the value is returned as the dictionary has it, without MatchCase.
  for (std::size_t n = length; n >= 5; --n) {
    for (int k = 1; k <= dictionary.LineCount(); ++k) {
      const std::string_view key = columns.Key(k);
      if (key.size() >= n && KeyEquals(key.substr(0, n), w.substr(0, n))) return {columns.Value(k), false};
    }
  }
  return {std::u32string(w), !w.empty()};
}

}  // namespace parlavo
