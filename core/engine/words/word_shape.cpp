/*
 * Judges words by their characters alone: SplitWord takes the marks off a word's edges, and two
 * tests tell the lookup which steps a word may try. No state is kept, and the views SplitWord
 * returns point into the caller's text, which must outlive them.
 */
#include "engine/words/word_shape.h"

#include <algorithm>

#include "engine/words/clean_text.h"
#include "text/letter_case.h"

namespace parlavo {
namespace {

bool IsEdgeMark(char32_t c, bool keep_punctuation) {
  switch (c) {
    case U'(':
    case U')':
    case U'[':
    case U']':
    case U'{':
    case U'}':
    case U'\'':
    case U'‘':
    case U'’':
    case U'‚':
    case U'“':
    case U'”':
    case U'„':
    case U'«':
    case U'»':
    case U':':
    case U';':
      return true;
    default:
      return keep_punctuation && IsKeptPunctuation(c);
  }
}

bool IsLetter(char32_t c) { return IsSmallLetter(c) || IsCapitalLetter(c); }

}  // namespace

RunWord SplitWord(std::u32string_view word, bool keep_punctuation) {
  std::size_t start = 0, end = word.size();
  while (start < end && IsEdgeMark(word[start], keep_punctuation)) ++start;
  while (end > start && IsEdgeMark(word[end - 1], keep_punctuation)) --end;
  // A word of marks alone goes wholly into `before`: "()" ends with start = end = 2, core and
  // after empty.
  return {word.substr(0, start), word.substr(start, end - start), word.substr(end)};
}

// Both are asked of every word: one pass each, most words leaving early.
bool IsLiteralWord(std::u32string_view word) {
  int dots = 0;
  for (const char32_t c : word) {
    if ((c >= U'0' && c <= U'9') || c == U'@') return true;
    dots += c == U'.';
  }
  return dots >= 2;
}

bool IsHyphenCompound(std::u32string_view word) {
  // Refusing a hyphen at either end keeps word[i + 1] below in range. An empty word leaves at the
  // first test, before front() could be called on it.
  if (word.find(U'-') == word.npos || word.front() == U'-' || word.back() == U'-') return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (word[i] == U'-' ? word[i + 1] == U'-' : !IsLetter(word[i])) return false;
  return true;
}

}  // namespace parlavo
