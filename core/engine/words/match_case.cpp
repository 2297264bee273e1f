/*
 * Carries the letter case of a typed word over to the text that replaces it. MatchCaseFrom tries
 * three rules in turn: text equal to the source but for case becomes the source, a source in
 * capitals makes it all capitals, else at most its first letter changes.
 */
#include "engine/words/match_case.h"

#include <algorithm>

#include "text/letter_case.h"

namespace parlavo {
namespace {

bool AllCapitals(std::u32string_view source) {
  std::size_t capitals = 0;
  for (char32_t c : source) {
    if (IsSmallLetter(c)) return false;
    if (IsCapitalLetter(c)) ++capitals;
  }
  // One capital alone is no sign of a word in capitals: "Y" counts 1, so "and" becomes "And", not
  // "AND".
  return capitals >= 2;
}

bool SameButCase(std::u32string_view a, std::u32string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char32_t x, char32_t y) { return FoldCase(x) == FoldCase(y); });
}

bool HoldsCapital(std::u32string_view text) {
  return std::any_of(text.begin(), text.end(), [](char32_t c) { return IsCapitalLetter(c); });
}

// The English "I" (and "I'm", "I will") is written so wherever it stands.
bool IsCapitalI(std::u32string_view text) {
  return !text.empty() && text[0] == U'I' && (text.size() == 1 || text[1] == U' ' || text[1] == U'\'');
}

}  // namespace

char32_t MatchCase(char32_t result_first, std::u32string_view source) {
  if (source.empty()) return result_first;
  if (IsCapitalLetter(source[0])) return Cp1252Capital(result_first);
  if (IsSmallLetter(source[0])) return Cp1252Small(result_first);
  return result_first;
}

void MatchCaseFrom(std::u32string& text, std::size_t start, std::u32string_view source) {
  // Empty text has no first letter to change, and a start past the end would make substr throw.
  if (start >= text.size()) return;
  if (SameButCase(std::u32string_view(text).substr(start), source)) {
    text.replace(start, text.npos, source);
  } else if (AllCapitals(source)) {
    for (std::size_t i = start; i < text.size(); ++i) text[i] = Cp1252Capital(text[i]);
  } else if (const char32_t first = MatchCase(text[start], source);
             !IsSmallLetter(first) || (!HoldsCapital(std::u32string_view(text).substr(start + 1)) &&
                                       !IsCapitalI(std::u32string_view(text).substr(start)))) {
    // A small letter is refused when a capital follows or the text is the English I: "yo" leaves
    // "I" as it is.
    text[start] = first;
  }
}

std::u32string MatchCase(std::u32string result, std::u32string_view source) {
  MatchCaseFrom(result, 0, source);
  return result;
}

}  // namespace parlavo
