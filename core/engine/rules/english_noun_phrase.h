#pragma once

// Into Spanish, the little words before a noun phrase: a possessive takes
// its noun's number ("my parents": "mis padres"), and an adverb of place or
// time takes "de" before a noun phrase ("near the river": "cerca del río",
// "before the meeting": "antes de la reunión"). Reads the words as typed,
// the translations and the Spanish nouns' number; rewrites the possessive's
// or the adverb's record, or the article after it ("del").
#include <cstddef>
#include <cstdint>

#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

// At record `r` of the sentence batch.records[first, end), translated
// from English, whose word as typed has the FoldedCode `code`.
void ApplyEnglishNounPhraseAt(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end,
                              std::size_t r, std::uint64_t code);

}  // namespace parlavo
