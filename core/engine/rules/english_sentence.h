#pragma once

// The sentence rules from English that a word as typed calls for: "be"
// (rules/english_be.h), "have", "going to" and "used to"
// (rules/english_perfect.h), and the little words before a noun phrase
// (rules/english_noun_phrase.h), asked in one pass over the sentence.
#include <cstddef>

#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

// The sentence is batch.records[first, end), translated from English.
void ApplyEnglishSentence(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end);

}  // namespace parlavo
