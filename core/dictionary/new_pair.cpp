/*
 * Decides whether a typed pair can become a dictionary line, and builds that line. CheckNewPair
 * returns the first problem it meets and ends by encoding the very text EntryLine makes, so what
 * passes is what would be written.
 */
#include "dictionary/new_pair.h"

#include <algorithm>

#include "text/cp1252.h"

namespace parlavo {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'\u2028' || c == U'\u2029'; }

}  // namespace

std::u32string_view TrimSpaces(std::u32string_view word) {
  const std::size_t first = word.find_first_not_of(U' ');
  // Without this return, substr would throw for a word of spaces only. Tabs are not trimmed, and
  // IsControl catches them later.
  if (first == word.npos) return {};
  return word.substr(first, word.find_last_not_of(U' ') - first + 1);
}

PairCheck CheckNewPair(std::u32string_view english, std::u32string_view spanish) {
  english = TrimSpaces(english);
  spanish = TrimSpaces(spanish);
  if (english.empty() || spanish.empty()) return {PairProblem::kEmptyField};
  if (english.find(U':') != english.npos) return {PairProblem::kColonInEnglish};
  // One side may be a phrase: "look up" with "buscar" passes this check.
  if (english.find(U' ') != english.npos && spanish.find(U' ') != spanish.npos) return {PairProblem::kMoreThanOneWord};
  if (std::ranges::any_of(english, IsControl) || std::ranges::any_of(spanish, IsControl))
    return {PairProblem::kControlCharacter};
  if (const auto encoded = cp1252::Encode(EntryLine(english, spanish)); encoded.unrepresentable)
    return {PairProblem::kNotStorable, *encoded.unrepresentable};
  return {};
}

std::u32string EntryLine(std::u32string_view english, std::u32string_view spanish) {
  english = TrimSpaces(english);
  spanish = TrimSpaces(spanish);
  std::u32string line;
  // The 3 is for the colon, '\r' and '\n'.
  line.reserve(english.size() + spanish.size() + 3);
  line.append(english).append(U":").append(spanish).append(U"\r\n");
  return line;
}

}  // namespace parlavo
