#pragma once

// The compounds, from Spanish: a noun, "de" and a noun become one English
// compound. Reads the three words ahead and the nouns' classes; rewrites
// their three records: the second noun made singular, "de"'s translation
// gone, the two nouns changing places.
#include <cstddef>
#include <string_view>

#include "dictionary/word_classes.h"
#include "engine/run_record.h"
#include "engine/words/run_word.h"

namespace parlavo {

// The Spanish compound rule: a noun, "de" and a noun are one English
// compound, the second noun first and singular ("operadores de control" is
// "control operators", "lista de paquetes" "package list"). Not after a
// word that counts or sorts ("tipos de archivos" stays "types of files"),
// and never across a line end, a removed mark or a kept one.
bool MakesCompound(const WordAhead& first, const WordAhead& of, const WordAhead& second, WordClasses::Kind first_kind,
                   WordClasses::Kind second_kind);
// The three records from `first` on (a noun, "de", a noun) become the
// compound: the second noun's word first, then the first's, then "de"'s,
// empty, at the end of the first's. Nothing changes where a noun's
// translation is empty.
void WriteCompound(RecordBatch& batch, std::size_t first);

}  // namespace parlavo
