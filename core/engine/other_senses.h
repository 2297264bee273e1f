#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/direction.h"
#include "engine/word_places.h"

namespace parlavo {

// The dictionary's translations of a translated word: the line the run took
// first, then every other line whose source word is that line's (case and
// accents folded), each as it would stand in the word's place (its plural s
// and its case kept). None for a phrase, a word copied through or a word
// translated by its hyphen-joined parts.
struct Sense {
  int line = 0;
  std::u32string text;
};
struct OtherSenses {
  std::u32string source_word;  // the word of the line used, as written there
  std::vector<Sense> senses;   // the first is the one used
};
std::optional<OtherSenses> FindOtherSenses(const Dictionary& dictionary, Direction direction, const WordPlace& place);

// What putting `line` first in the dictionary changes in the direction other
// than `direction`, since one line serves both: its word there, what it then
// becomes, and what it became before, if that was something else.
struct OtherWay {
  Direction direction;
  std::u32string word, becomes;
  std::optional<std::u32string> instead_of;
};
OtherWay WhatPuttingFirstChanges(const Dictionary& dictionary, Direction direction, int line);

}  // namespace parlavo
