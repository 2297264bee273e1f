#pragma once

// The word order: two words ahead that change places (a noun and its
// adjective, an English noun before a noun). Reads the two words ahead and
// their classes; SwapWords moves their records' words.
#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "engine/run_record.h"
#include "engine/words/run_word.h"

namespace parlavo {

// The word order rule: whether two words ahead change places (a noun and
// then its adjective from Spanish, an adjective and then its noun from
// English, and an English noun before a noun, which becomes "N de N": "the
// package manager" is "el gerente de paquete"), never across a line end, a
// removed mark or a kept one. Returns what goes between them once they have
// changed places (" " or " de "); empty: they stay. A run that prepares its words ahead
// passes them: their keys are folded already.
std::u32string_view ChangesPlaces(const WordClasses& classes, Direction direction, const WordAhead& first,
                                  const WordAhead& second);
// The same for a run that knows the words' classes already.
std::u32string_view ChangesPlaces(Direction direction, const WordAhead& first, const WordAhead& second,
                                  WordClasses::Kind first_kind, WordClasses::Kind second_kind);
// The words of two records side by side change places, their marks and the
// first one's separator staying where they stand, which becomes `between`:
// the capital of the first word typed stays first. Returns false where a
// translation is empty: an empty one has no place to change.
bool SwapWords(RecordBatch& batch, RunRecord& first, RunRecord& second, Separator between = Separator::Space);

}  // namespace parlavo
