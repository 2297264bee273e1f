#include "engine/match_case.h"

#include "text/letter_case.h"

namespace parlavo {

std::u32string MatchCase(std::u32string result, std::u32string_view source) {
  if (result.empty() || source.empty()) return result;
  if (IsCapitalLetter(source[0]))
    result[0] = Cp1252Capital(result[0]);
  else if (IsSmallLetter(source[0]))
    result[0] = Cp1252Small(result[0]);
  return result;
}

}  // namespace parlavo
