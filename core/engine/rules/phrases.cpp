/*
 * Gathers the cores of the words ahead, as far as a phrase could reach, looks them up in the
 * phrase table and appends the match to the batch as one record. Each refusal returns 0 before
 * batch.Begin, so a phrase not taken leaves the batch untouched.
 */
#include "engine/rules/phrases.h"

#include <algorithm>
#include <array>

#include "engine/rules/agreement.h"
#include "engine/words/match_case.h"

namespace parlavo {

std::size_t TranslatePhrase(const PhraseTable& phrases, Direction direction, std::span<const WordAhead> ahead,
                            const WordClasses* classes, RecordBatch& batch) {
  std::array<RunWord, PhraseTable::kLongest> parts;
  std::array<std::u32string_view, PhraseTable::kLongest> cores;
  std::size_t count = 0;
  // kLongest sizes both arrays, while `ahead` may hold one word more for the agreement check
  // below.
  for (const WordAhead& word : ahead.first(std::min(ahead.size(), PhraseTable::kLongest))) {
    const RunWord& split = word.word;
    // Marks before the first word go to the record; before a later word they would fall inside the
    // phrase and be lost.
    if (split.core.empty() || (count > 0 && !split.before.empty())) break;
    if (count == 0 && !phrases.MayStart(direction, split.core)) return 0;
    parts[count] = split;
    cores[count++] = split.core;
    // The phrase may end at this word, never go on past it.
    if (word.line_end || word.mark_after || !split.after.empty()) break;
  }
  if (count < PhraseTable::kShortest) return 0;
  const auto match = phrases.Find(direction, std::span(cores).first(count));
  if (!match) return 0;
  // A phrase does not take an adjective from the noun it stays before ("the following" is "lo siguiente").
  if (classes && match->words < ahead.size()) {
    const WordAhead& last = ahead[match->words - 1];
    const WordAhead& following = ahead[match->words];
    if (StaysBeforeNoun(direction, last, following, classes->Of(direction, last.word.core),
                        classes->Of(direction, following.word.core)))
      return 0;
  }
  // The match may be shorter than `count`, so the closing marks and separator come from its own
  // last word.
  const WordAhead& last = ahead[match->words - 1];
  RunRecord& record = batch.Begin(parts[0].before, last.word.after, last.line_end, cores[0]);
  if (last.word.tab_after) record.separator = Separator::Tab;
  // The batch's values share one buffer: `start` keeps the case change and the sink's length to
  // this phrase.
  const std::size_t start = batch.values().size();
  batch.values().append(match->value);
  MatchCaseFrom(batch.values(), start, cores[0]);
  if (const RecordSink* sink = batch.sink()) {
    WordRecord phrase;
    phrase.output_begin = start;
    phrase.output_length = static_cast<std::uint32_t>(batch.values().size() - start);
    phrase.found = WordRecord::Found::Phrase;
    sink->records->push_back(phrase);
  }
  batch.End(record);
  return match->words;
}

}  // namespace parlavo
