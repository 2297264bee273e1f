#pragma once

#include <string>
#include <string_view>

#include "dictionary/dictionary.h"
#include "engine/direction.h"

namespace parlavo {

struct Lookup {
  std::u32string text;   // what to emit in place of the word
  bool unknown = false;  // no step found the word; it is emitted unchanged
};

// The lookup cascade: exact, plural, ever shorter beginnings (exact, then
// plural, down to four letters), a common beginning of at least five letters,
// else the word itself. The first slot in dictionary order wins at each step.
// A word that holds an accent is first looked up as written; the cascade
// then matches it with its accents folded. Values come as written, and the
// result's first letter takes the case of the word as typed.
Lookup LookupWord(const Dictionary& dictionary, std::u32string_view word, Direction direction);

// The same, appending the result to `output`; returns whether the word was unknown.
bool AppendLookup(const Dictionary& dictionary, std::u32string_view word, Direction direction, std::u32string& output);

}  // namespace parlavo
