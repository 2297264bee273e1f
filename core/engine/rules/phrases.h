#pragma once

// The phrases: the longest phrase of the phrase table that starts at the
// first word ahead of the run takes the place of its words. Reads the words
// ahead (their edges, line ends and removed marks) and, with word classes,
// asks the agreement rule of the word after the phrase; adds one record
// for the whole phrase.
#include <cstddef>
#include <span>

#include "dictionary/direction.h"
#include "dictionary/phrase_table.h"
#include "dictionary/word_classes.h"
#include "engine/run_record.h"
#include "engine/words/run_word.h"

namespace parlavo {

// The phrase step: the longest phrase that starts at the first word ahead,
// never across a line end or a mark, as one record with its first word's
// marks before it and its last word's after it and separator; the case
// follows its first word as typed. With word classes,
// a phrase that ends in an adjective that stays before its noun
// (agreement.h) is not taken before that noun, so the run passes the word
// after the longest phrase too, where the text has one. Returns how many
// words it took: 0, none.
std::size_t TranslatePhrase(const PhraseTable& phrases, Direction direction, std::span<const WordAhead> ahead,
                            const WordClasses* classes, RecordBatch& batch);

}  // namespace parlavo
