#pragma once

// The tenses, into Spanish: the verb after "to", a modal, "will" or "would"
// is made its infinitive where the dictionary gives another form, then put
// in the future or the conditional. Reads the tense the run carries from
// the little word before (the streamed run's tense_next_), the English verb
// as typed and the Spanish verb's forms; rewrites the first word of the
// records' translations from a record on.
#include <cstddef>
#include <string_view>

#include "dictionary/word_classes.h"
#include "engine/run_record.h"

namespace parlavo {

// What a little word before it leaves a verb to take.
enum class Tense { None, Infinitive, Future, Conditional };
// The first word of the translations of the records from `first` on, the
// translation of the English verb `typed` (empty: of more than one word),
// made its infinitive where it is none, then put in the tense. False when
// there is no word there.
bool ApplyTense(const WordClasses& classes, Tense tense, std::u32string_view typed, RecordBatch& batch,
                std::size_t first);

}  // namespace parlavo
