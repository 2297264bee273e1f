/*
 * Judges a word by its characters alone, to prepare it for lookup. SplitWord peels the marks off
 * both edges, and the two predicates sort out words that need other treatment than a plain lookup.
 * SplitWord copies nothing: its three views lie side by side in the text passed in and last only
 * as long as it does.
 */
#include "engine/word_shape.h"

#include <algorithm>

#include "engine/clean_text.h"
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
  // The second loop stops at `start`, so a word of marks alone, such as "()", goes whole into
  // `before` and leaves `core` and `after` empty.
  std::size_t start = 0, end = word.size();
  while (start < end && IsEdgeMark(word[start], keep_punctuation)) ++start;
  while (end > start && IsEdgeMark(word[end - 1], keep_punctuation)) --end;
  return {word.substr(0, start), word.substr(start, end - start), word.substr(end)};
}

bool IsLiteralWord(std::u32string_view word) {
  return std::any_of(word.begin(), word.end(), [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'@'; }) ||
         std::count(word.begin(), word.end(), U'.') >= 2;
}

bool IsHyphenCompound(std::u32string_view word) {
  // The empty test must come first, as front() and back() need a character. Refusing edge and
  // doubled hyphens leaves at least one letter in every part.
  if (word.empty() || word.front() == U'-' || word.back() == U'-' || word.find(U"--") != word.npos ||
      word.find(U'-') == word.npos)
    return false;
  return std::all_of(word.begin(), word.end(), [](char32_t c) { return c == U'-' || IsLetter(c); });
}

}  // namespace parlavo
