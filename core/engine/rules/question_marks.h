#pragma once

// A Spanish question or exclamation opens with ¿ or ¡ where English has no
// mark: from English, a sentence that ends with ? or ! opens with its
// mark; from Spanish, the opening marks go.
#include <cstddef>

#include "dictionary/direction.h"
#include "engine/run_record.h"

namespace parlavo {

void MarkQuestion(Direction direction, RecordBatch& batch, std::size_t first, std::size_t end);

}  // namespace parlavo
