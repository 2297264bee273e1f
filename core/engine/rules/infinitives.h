#pragma once

// Infinitives, from Spanish: an infinitive after a verb takes "to"
// ("Quiero pintar": "I want to paint"; "tengo que salir": "I have to go
// out"), but after a modal ("can", "must", "should": poder, deber) and
// after let, make, see and hear, which take it bare; after saber it is "how
// to". "ir a" and an infinitive is "going to" ("Voy a comer": "I am going
// to eat"). Reads the Spanish words as typed and their forms, and the
// English verb before; rewrites the records' translations.
#include <cstddef>
#include <string_view>
#include <vector>

#include "dictionary/word_forms.h"
#include "engine/run_record.h"

namespace parlavo {

// Whether a word as typed may be an infinitive: asked of every word.
// One with a pronoun joined ("moverse") is left to the pronouns' rule.
inline bool MayBeInfinitive(std::u32string_view typed) { return typed.size() >= 3 && (typed.back() | 0x20) == U'r'; }
// The record `r` of a sentence that begins at `first`, where it is an
// infinitive after a verb (or after tener que, ir a).
void ApplyInfinitive(const WordForms& forms, RecordBatch& batch, std::size_t first, std::size_t r,
                     std::vector<WordForms::Analysis>& analyses);

}  // namespace parlavo
