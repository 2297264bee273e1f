#pragma once

// "have" and a participle, "have to", "going to" and "used to", into
// Spanish: "have lost" is haber and the participle in the subject's person
// ("he perdido"; "had lost": "había perdido"), an adverb between them goes
// before it ("nunca he probado"); "have to go" is "tener que ir"; "are
// going to buy" is "van a comprar"; "used to" and a verb is the verb's
// imperfect ("my grandmother used to bake": "mi abuela cocía"). Reads the words as typed and the
// translations' forms; rewrites the verbs' records.
#include <cstddef>
#include <cstdint>

#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

// At record `r` of the sentence batch.records[first, end), translated
// from English, whose word as typed has the FoldedCode `code`.
void ApplyEnglishPerfectAt(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end,
                           std::size_t r, std::uint64_t code);

}  // namespace parlavo
