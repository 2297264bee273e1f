#pragma once

// The phrases: the longest phrase of the phrase table that starts at the
// first word ahead of the run takes the place of its words. Reads the words
// ahead (their edges, line ends and removed marks) and, with word classes,
// asks the agreement rule of the word after the phrase; appends at the end
// of the output only, with one record for the whole phrase.
#include <cstddef>
#include <span>
#include <string>

#include "dictionary/direction.h"
#include "dictionary/phrase_table.h"
#include "dictionary/word_classes.h"
#include "engine/run_options.h"
#include "engine/run_word.h"
#include "engine/word_record.h"

namespace parlavo {

// The phrase step: the longest phrase that starts at the first word ahead,
// never across a line end or a mark, emitted with its last word's
// separator; the case follows its first word as typed. With word classes,
// a phrase that ends in an adjective that stays before its noun
// (agreement.h) is not taken before that noun, so the run passes the word
// after the longest phrase too, where the text has one. Returns how many
// words it took: 0, none.
std::size_t TranslatePhrase(const PhraseTable& phrases, Direction direction, std::span<const WordAhead> ahead,
                            const WordClasses* classes, std::u32string& output, LineBreaks breaks = LineBreaks::CrLf,
                            const RecordSink* sink = nullptr);

}  // namespace parlavo
