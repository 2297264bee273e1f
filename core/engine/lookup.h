#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// A word folded and hashed ahead of its lookup. A run prepares its words a
// few ahead of the one it looks up, so that the memory a lookup reads is
// already on its way: a found word's reads then overlap other words' work.
struct PreparedWord {
  std::string folded;                 // the word's folded key bytes
  std::vector<std::uint64_t> hashes;  // hashes[n]: of folded's first n bytes
  bool accented = false;              // a character changes when folded
  // An accented word is first looked up as written: its case-folded key
  // bytes with their accents, and their hash.
  std::string written;
  std::uint64_t written_hash = 0;
};
// Folds and hashes `word` for the direction's index and asks for its table entries.
void PrepareWord(const Dictionary& dictionary, std::u32string_view word, Direction direction, PreparedWord& prepared);
// Once those entries have come (a few words later): asks for the keys they point at.
void PrefetchKeys(const Dictionary& dictionary, const PreparedWord& prepared, Direction direction);
// AppendLookup for a word that PrepareWord prepared.
bool AppendLookup(const Dictionary& dictionary, std::u32string_view word, const PreparedWord& prepared,
                  Direction direction, std::u32string& output);

}  // namespace parlavo
