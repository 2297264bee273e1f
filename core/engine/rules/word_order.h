#pragma once

// The word order: two words ahead that change places (a noun and its
// adjective, an English noun before a noun). Reads the two words ahead and
// their classes; SwapLastTwo rewrites their translations where they were
// written, output[first, second_end), and moves their records with them.
#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "engine/run_word.h"
#include "engine/word_record.h"

namespace parlavo {

// The word order rule: whether two words ahead change places (a noun and
// then its adjective from Spanish, an adjective and then its noun from
// English, and an English noun before a noun, which becomes "N de N": "the
// package manager" is "el gerente de paquete"), never across a line end, a
// removed mark or a kept one. Returns what goes between them once they have
// changed places; empty: they stay. A run that prepares its words ahead
// passes them: their keys are folded already.
std::u32string_view ChangesPlaces(const WordClasses& classes, Direction direction, const WordAhead& first,
                                  const WordAhead& second);
// The same for a run that knows the words' classes already.
std::u32string_view ChangesPlaces(Direction direction, const WordAhead& first, const WordAhead& second,
                                  WordClasses::Kind first_kind, WordClasses::Kind second_kind);
// The two words' translations emitted one after the other from `first`
// (the second's from `second`, its marks and separator after it) change
// places, with `between` between them: the capital of the first word typed
// stays first, and their records follow them.
void SwapLastTwo(std::u32string& output, std::size_t first, std::size_t second, std::size_t second_end,
                 std::u32string_view first_typed, std::u32string_view second_typed, const RecordSink* sink,
                 std::size_t first_record, std::size_t second_record, std::u32string_view between = U" ");

}  // namespace parlavo
