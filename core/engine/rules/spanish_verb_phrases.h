#pragma once

// The sentence rules from Spanish over a verb and the words about it, each
// in its own file: "hay", "tener" and "hacer" said with "be"
// (haber_tener_hacer.h), the verbs of liking (gustar_verbs.h) and the
// clitic pronouns (spanish_clitics.h). Most words are none of theirs: each
// word is asked first by its letters.
#include <cstddef>

#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

void ApplySpanishVerbPhrases(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end);

}  // namespace parlavo
