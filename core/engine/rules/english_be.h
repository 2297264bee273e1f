#pragma once

// "be" into Spanish, by what follows it: "there is" is "hay" ("había" in
// the past); "be" is estar before a place, a state or a where or how
// question ("está en casa", "está roto", "¿dónde está?"), tener before
// hunger, thirst, fear, sleep, being right or lucky, a person's cold or heat
// and an age ("tengo hambre", "tiene veinte años"), hacer before the
// weather after "it" ("hace viento"), and ser otherwise, in the person and
// tense the verb rules gave it. "N days ago" is "hace N días". Reads the
// words as typed and the translations' forms; rewrites the be's record and
// the words after it.
#include <cstddef>
#include <cstdint>

#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

// At record `r` of the sentence batch.records[first, end), translated
// from English, whose word as typed has the FoldedCode `code`.
void ApplyEnglishBeAt(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end, std::size_t r,
                      std::uint64_t code);

}  // namespace parlavo
