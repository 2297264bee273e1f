#include "engine/rules/phrases.h"

#include <algorithm>
#include <array>

#include "engine/match_case.h"
#include "engine/rules/agreement.h"

namespace parlavo {

std::size_t TranslatePhrase(const PhraseTable& phrases, Direction direction, std::span<const WordAhead> ahead,
                            const WordClasses* classes, std::u32string& output, LineBreaks breaks,
                            const RecordSink* sink) {
  std::array<RunWord, PhraseTable::kLongest> parts;
  std::array<std::u32string_view, PhraseTable::kLongest> cores;
  std::size_t count = 0;
  for (const WordAhead& word : ahead.first(std::min(ahead.size(), PhraseTable::kLongest))) {
    const RunWord& split = word.word;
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
  output.append(parts[0].before);
  const std::size_t start = output.size();
  output.append(match->value);
  MatchCaseFrom(output, start, cores[0]);
  if (sink) {
    WordRecord record;
    record.output_begin = sink->base + start;
    record.output_length = static_cast<std::uint32_t>(output.size() - start);
    record.found = WordRecord::Found::Phrase;
    sink->records->push_back(record);
  }
  output.append(parts[match->words - 1].after);
  AppendSeparator(ahead[match->words - 1].line_end, breaks, output);
  return match->words;
}

}  // namespace parlavo
