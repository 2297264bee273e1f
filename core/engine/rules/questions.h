#pragma once

// English questions into Spanish, over a sentence: the auxiliary before its
// subject goes or takes the subject's person, and the verb after them the
// subject's person and the auxiliary's tense ("Where do you keep the keys"
// is "Dónde guarda las llaves", "Does your sister speak" "Tu hermana
// habla", "Have you watered" "Ha regado", "Can you close" "Puede cerrar",
// "Will you come" "Vendrá", "Are you going to eat" "Va a comer"); a
// subject pronoun goes, as Spanish leaves it to the verb. "be going to"
// and a verb is "ir a" and the infinitive, asked or not. Reads the words
// as typed, their classes and the word forms; rewrites and drops records.
// Never across a mark between the auxiliary and its verb, nor a line end.
#include <cstddef>
#include <cstdint>

#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

// Whether a word, by its FoldedCode, is an auxiliary that goes before its
// subject in a question: do, have, be, will, would and the modals, their
// negations too ("don't", "can't").
bool IsAuxiliary(std::uint64_t code);
// The sentence batch.records[first, end), translated from English.
void ApplyQuestions(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end);

}  // namespace parlavo
