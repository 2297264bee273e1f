#pragma once

// What the rules above single words ask of a word as typed and of a
// record's translation: words compared folded, short words as codes, a form
// in the case of the word it replaces, where a word ends. Reads only;
// inside the rules only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/letter_case.h"

namespace parlavo::rules {

inline bool SameFolded(std::u32string_view a, std::u32string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char32_t x, char32_t y) { return FoldCase(x) == FoldCase(y); });
}

// A word of up to eight letters folded as SameFolded folds it, one letter a
// byte, so that a short word is compared with a few at once; 0 for a longer
// one or one with a letter outside ASCII once folded (or a NUL).
constexpr std::uint64_t FoldedCode(std::u32string_view word) {
  if (word.size() > 8) return 0;
  std::uint64_t code = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char32_t c =
        word[i] < 128 ? (word[i] >= U'A' && word[i] <= U'Z' ? word[i] + 32 : word[i]) : FoldCase(word[i]);
    if (c >= 128 || c == 0) return 0;
    code |= std::uint64_t{c} << (8 * i);
  }
  return code;
}
// The same of a word written here, known when the program is built.
consteval std::uint64_t Code(std::u32string_view word) { return FoldedCode(word); }

// `form` written in the case of `as`: EL, El or el.
inline std::u32string InCaseOf(std::u32string_view form, std::u32string_view as) {
  std::u32string written(form);
  const bool capitals = as.size() >= 2 && IsCapitalLetter(as[0]) && IsCapitalLetter(as[1]);
  for (std::size_t i = 0; i < written.size(); ++i)
    if (capitals || (i == 0 && IsCapitalLetter(as[0]))) written[i] = Cp1252Capital(written[i]);
  return written;
}

// Where the word of a translation from `begin` on ends: before a space or
// a mark ("casa," is the noun "casa").
inline std::size_t WordEnd(std::u32string_view text, std::size_t begin) {
  std::size_t end = begin;
  while (end < text.size() && (IsSmallLetter(text[end]) || IsCapitalLetter(text[end]) ||
                               (text[end] >= U'0' && text[end] <= U'9') || text[end] == U'-' || text[end] == U'\''))
    ++end;
  return end;
}

inline bool EndsWith(std::u32string_view word, std::u32string_view ending) {
  return word.size() > ending.size() + 1 && SameFolded(word.substr(word.size() - ending.size()), ending);
}

// A Spanish infinitive, by its ending: "cambiar", "moverse".
inline bool LooksInfinitive(std::u32string_view word) {
  for (const std::u32string_view ending : {U"ar", U"er", U"ir", U"ár", U"ér", U"ír", U"arse", U"erse", U"irse"})
    if (EndsWith(word, ending)) return true;
  return false;
}

}  // namespace parlavo::rules
