#pragma once

#include <string_view>

namespace parlavo {

// A word of a run as its lookup sees it: the marks at its edges (brackets,
// quotes, colons, semicolons; with kept punctuation also " ? ! . , ¿ ¡) are
// set aside and put back around the translation of its core: "(paréntesis)"
// gives "(parenthesis)", "Precio:" gives "Price:".
struct RunWord {
  std::u32string_view before, core, after;
  bool tab_after = false;  // a tab, not a space, ends it: written back after its translation
};
RunWord SplitWord(std::u32string_view word, bool keep_punctuation);

// A word that holds a digit, an '@' or two dots (a number, an address, a
// version) is looked up only as written or exactly, and else copied as it
// is: "1.5" and "www.example.com" stay themselves.
bool IsLiteralWord(std::u32string_view word);

// Letters joined by hyphens ("niño-niña"): when no step finds the whole,
// each part is looked up and the hyphens kept ("boy-girl").
bool IsHyphenCompound(std::u32string_view word);

}  // namespace parlavo
