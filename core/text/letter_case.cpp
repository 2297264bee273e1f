/*
 * Answers questions of letter case for single characters. FoldCase and the two letter tests search
 * the included tables by halves, so those must stay sorted by `from` and by `first`, with no
 * ranges overlapping. The Windows-1252 conversions need no such table: capital and small letter
 * mostly lie 32 apart, and a short list holds the pairs that do not.
 */
#include "text/letter_case.h"

#include <algorithm>
#include <iterator>

namespace parlavo {
namespace {

struct CaseFold {
  char32_t from;
  char32_t to;
};
struct CodeRange {
  char32_t first;
  char32_t last;
};

#include "text/letter_case_tables.inc"

template <std::size_t N>
bool InRanges(const CodeRange (&ranges)[N], char32_t c) {
  // Finds the first range that starts after `c`; only the one before it can hold `c`, and at the
  // beginning there is none.
  const auto it = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                   [](char32_t value, const CodeRange& r) { return value < r.first; });
  return it != std::begin(ranges) && c <= std::prev(it)->last;
}

struct LetterPair {
  char32_t capital;
  char32_t small;
};
constexpr LetterPair kCp1252Extras[] = {{0x160, 0x161}, {0x152, 0x153}, {0x17D, 0x17E}, {0x178, 0xFF}};

}  // namespace

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  const auto it = std::lower_bound(std::begin(kCaseFolds), std::end(kCaseFolds), c,
                                   [](const CaseFold& f, char32_t value) { return f.from < value; });
  // The search gives the first entry not below `c`, which may belong to a later character, hence
  // the test for equality.
  return (it != std::end(kCaseFolds) && it->from == c) ? it->to : c;
}

bool IsCapitalLetter(char32_t c) { return InRanges(kCapitalRanges, c); }

bool IsSmallLetter(char32_t c) { return InRanges(kSmallRanges, c); }

char32_t Cp1252Capital(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // 0xE9 gives 0xC9. The division sign 0xF7 lies among the letters but has no case, and 0xFF is
  // left to the list because its capital is 0x178.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  for (const auto& pair : kCp1252Extras)
    if (pair.small == c) return pair.capital;
  return c;
}

char32_t Cp1252Small(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // Leaves out the multiplication sign 0xD7; 0xDF, just past the range, has no pair here and comes
  // back unchanged.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  for (const auto& pair : kCp1252Extras)
    if (pair.capital == c) return pair.small;
  return c;
}

}  // namespace parlavo
