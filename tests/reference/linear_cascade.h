#pragma once

#include <string_view>

#include "dictionary/dictionary.h"
#include "dictionary/direction.h"
#include "engine/words/lookup.h"

namespace parlavo {

// The lookup cascade as plain scans over the slots in order, with no index.
// Slow on purpose: it is the reference that LookupWord is checked against.
Lookup LinearLookupWord(const Dictionary& dictionary, std::u32string_view word, Direction direction);

}  // namespace parlavo
