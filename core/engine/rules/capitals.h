#pragma once

// The capitals each language writes its own way, once a sentence's words
// are made: English writes its days, months and languages with a capital,
// and "I" with one wherever it stands; Spanish writes them small. Within a
// sentence, from English, a capital the word was not typed with (one that
// moved with a word that changed places, or that "I" gave) goes.
#include <cstddef>

#include "dictionary/direction.h"
#include "engine/run_record.h"

namespace parlavo {

void MendCapitals(Direction direction, RecordBatch& batch, std::size_t first, std::size_t end);

}  // namespace parlavo
