/*
 * Answers case questions about code points: folding, whether a letter is capital or small, and
 * changing case within the Windows-1252 letters. The first three read a table built at compile
 * time for code points below 256 and use binary search above. The included tables must therefore
 * be sorted, and their ranges must not overlap.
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
constexpr bool InRanges(const CodeRange (&ranges)[N], char32_t c) {
  // Finds the first range that starts after `c`; the one before it is the only range that can hold
  // `c`. If there is none before it, `c` lies below them all.
  const auto it = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                   [](char32_t value, const CodeRange& r) { return value < r.first; });
  return it != std::begin(ranges) && c <= std::prev(it)->last;
}

struct LetterPair {
  char32_t capital;
  char32_t small;
};
// Pairs that do not lie 32 apart, so the arithmetic below cannot give them.
constexpr LetterPair kCp1252Extras[] = {{0x160, 0x161}, {0x152, 0x153}, {0x17D, 0x17E}, {0x178, 0xFF}};

constexpr char32_t SearchedFold(char32_t c) {
  const auto it = std::lower_bound(std::begin(kCaseFolds), std::end(kCaseFolds), c,
                                   [](const CaseFold& f, char32_t value) { return f.from < value; });
  return (it != std::end(kCaseFolds) && it->from == c) ? it->to : c;
}

// Latin-1, where nearly every character of a Spanish or English text lies,
// answered by table: the searches above cost a word's preparation dearly.
struct Latin1 {
  char32_t folded[256];
  bool capital[256], small[256];
};
constexpr Latin1 kLatin1 = [] {
  Latin1 table{};
  for (char32_t c = 0; c < 256; ++c) {
    table.folded[c] = c < 0x80 ? ((c >= 'A' && c <= 'Z') ? c + 32 : c) : SearchedFold(c);
    table.capital[c] = InRanges(kCapitalRanges, c);
    table.small[c] = InRanges(kSmallRanges, c);
  }
  return table;
}();

}  // namespace

char32_t FoldCase(char32_t c) { return c < 256 ? kLatin1.folded[c] : SearchedFold(c); }

bool IsCapitalLetter(char32_t c) { return c < 256 ? kLatin1.capital[c] : InRanges(kCapitalRanges, c); }

bool IsSmallLetter(char32_t c) { return c < 256 ? kLatin1.small[c] : InRanges(kSmallRanges, c); }

char32_t Cp1252Capital(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // 0xF7 is the division sign, and 0xFF is left to the pairs because its capital is 0x178.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  for (const auto& pair : kCp1252Extras)
    if (pair.small == c) return pair.capital;
  return c;
}

char32_t Cp1252Small(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // 0xD7 is the multiplication sign, and the range stops before 0xDF, a small letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  for (const auto& pair : kCp1252Extras)
    if (pair.capital == c) return pair.small;
  return c;
}

}  // namespace parlavo
