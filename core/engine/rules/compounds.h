#pragma once

// The compounds, from Spanish: a noun, "de" and a noun become one English
// compound. Reads the three words ahead and the nouns' classes; rewrites
// their three translations where they were written, output[first,
// second_end): the second noun made singular, "de"'s translation gone, the
// two nouns changing places through the word order rule, the records with
// them.
#include <cstddef>
#include <string_view>

#include "dictionary/word_classes.h"
#include "engine/run_word.h"
#include "engine/word_record.h"

namespace parlavo {

// The Spanish compound rule: a noun, "de" and a noun are one English
// compound, the second noun first and singular ("operadores de control" is
// "control operators", "lista de paquetes" "package list"). Not after a
// word that counts or sorts ("tipos de archivos" stays "types of files"),
// and never across a line end, a removed mark or a kept one.
bool MakesCompound(const WordAhead& first, const WordAhead& of, const WordAhead& second, WordClasses::Kind first_kind,
                   WordClasses::Kind second_kind);
// The three words' translations emitted one after the other from `first`
// ("de"'s from `of`, the second noun's from `second` to `second_end`, its
// marks and separator after it) become the compound; "de"'s translation
// goes, its records keep no place of their own. Nothing changes where a
// noun's translation is empty.
void WriteCompound(std::u32string& output, std::size_t first, std::size_t of, std::size_t second,
                   std::size_t second_end, std::u32string_view first_typed, std::u32string_view second_typed,
                   const RecordSink* sink, std::size_t first_record, std::size_t second_record);

}  // namespace parlavo
