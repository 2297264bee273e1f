/*
 * Changes at most the first character; a source that is empty or starts with neither a capital nor
 * a small letter leaves the result as it was.
 */
#include "engine/match_case.h"

#include "text/letter_case.h"

namespace parlavo {

char32_t MatchCase(char32_t result_first, std::u32string_view source) {
  if (source.empty()) return result_first;
  if (IsCapitalLetter(source[0])) return Cp1252Capital(result_first);
  if (IsSmallLetter(source[0])) return Cp1252Small(result_first);
  return result_first;
}

std::u32string MatchCase(std::u32string result, std::u32string_view source) {
  if (!result.empty()) result[0] = MatchCase(result[0], source);
  return result;
}

}  // namespace parlavo
