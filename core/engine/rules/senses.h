#pragma once

// The sense the sentence needs: a word of the word senses' table whose
// translation is one of its senses takes the sense the sentence's other
// words point to ("the key of the door" is "la llave", "press a key" "una
// tecla"), or, in a sentence with no cue and no word of software text, the
// sense of everyday speech; its plural and case stay as the lookup gave
// them. From English, the article or determiner just before a noun whose
// gender changed takes the new one ("la recepción", "el recibo"). Reads
// the sentence's words as typed and the records' translations; rewrites
// only the translations of the table's words and the determiners before them.
#include <cstddef>

#include "dictionary/direction.h"
#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

void ChooseSenses(const RunOptions& options, Direction direction, RecordBatch& batch, std::size_t first,
                  std::size_t end);

}  // namespace parlavo
