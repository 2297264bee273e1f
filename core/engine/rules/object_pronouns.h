#pragma once

// An English object pronoun after its verb, into Spanish: "me", "you",
// "him", "her", "us", "them" and "it" become me, le, lo, la, nos, los, las
// (le and les where a thing follows them: "send you the photos", "le
// enviaré las fotos"; "you" is usted, le), and go before the conjugated
// verb ("I didn't see it": "no lo vi") or before haber ("lo he visto"),
// or join an infinitive ("can you help me": "puede ayudarme"). Reads the
// words as typed and the word forms of the verb's translation; moves and
// rewrites records. Never across a mark, a line end or a word that went.
#include <cstddef>

#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

// The sentence batch.records[first, end), translated from English.
void PlaceObjectPronouns(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end);

}  // namespace parlavo
