#pragma once

#include <string>
#include <string_view>

namespace parlavo {

// What keeps a pair typed by the user out of the dictionary, in the order
// the checks run.
enum class PairProblem {
  kNone,
  kEmptyField,        // either word is empty, or only spaces
  kColonInEnglish,    // the colon ends the English word of a line
  kMoreThanOneWord,   // both words hold a space
  kControlCharacter,  // a line break (pasted with a word) would split the line
  kNotStorable,       // the file's code page has no byte for a character
};

struct PairCheck {
  PairProblem problem = PairProblem::kNone;
  char32_t character = 0;  // the character not storable
};

// Spaces at the ends of a word are no part of it: the checks and the line
// take the words without them.
std::u32string_view TrimSpaces(std::u32string_view word);

PairCheck CheckNewPair(std::u32string_view english, std::u32string_view spanish);

// The pair as a line of the dictionary file, its words trimmed.
std::u32string EntryLine(std::u32string_view english, std::u32string_view spanish);

}  // namespace parlavo
