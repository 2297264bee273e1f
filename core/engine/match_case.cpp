/*
 * Carries the case of a typed word over to the text that replaces it. The string form of MatchCase
 * works through MatchCaseFrom, which capitalises everything for a source in capitals and otherwise
 * leaves the first letter to the one-character form.
 */
#include "engine/match_case.h"

#include "text/letter_case.h"

namespace parlavo {
namespace {

bool AllCapitals(std::u32string_view source) {
  std::size_t capitals = 0;
  for (char32_t c : source) {
    if (IsSmallLetter(c)) return false;
    if (IsCapitalLetter(c)) ++capitals;
  }
  // A single capital tells nothing of the rest, so "A" gives only a capital first letter; digits
  // and marks count neither way.
  return capitals >= 2;
}

}  // namespace

char32_t MatchCase(char32_t result_first, std::u32string_view source) {
  if (source.empty()) return result_first;
  if (IsCapitalLetter(source[0])) return Cp1252Capital(result_first);
  if (IsSmallLetter(source[0])) return Cp1252Small(result_first);
  return result_first;
}

void MatchCaseFrom(std::u32string& text, std::size_t start, std::u32string_view source) {
  if (start >= text.size()) return;
  if (AllCapitals(source)) {
    for (std::size_t i = start; i < text.size(); ++i) text[i] = Cp1252Capital(text[i]);
  } else {
    text[start] = MatchCase(text[start], source);
  }
}

std::u32string MatchCase(std::u32string result, std::u32string_view source) {
  MatchCaseFrom(result, 0, source);
  return result;
}

}  // namespace parlavo
