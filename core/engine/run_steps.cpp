#include "engine/run_steps.h"

#include <array>

#include "engine/lookup.h"
#include "engine/match_case.h"

namespace parlavo {

namespace {

void AppendSeparator(bool line_end, LineBreaks breaks, std::u32string& output) {
  output.append(!line_end ? U" " : breaks == LineBreaks::CrLf ? U"\r\n" : U"\n");
}

}  // namespace

Finding TranslateWord(const DirectionIndex& index, const RunWord& parts, bool line_end, std::u32string& output,
                      const PreparedWord* prepared, LineBreaks breaks, const RecordSink* sink) {
  output.append(parts.before);
  const Finding found = parts.core.empty() ? Finding::Found
                        : prepared         ? AppendLookup(index, parts.core, *prepared, output, sink)
                                           : AppendLookup(index, parts.core, output);
  output.append(parts.after);
  AppendSeparator(line_end, breaks, output);
  return found;
}

std::size_t TranslatePhrase(const PhraseTable& phrases, Direction direction, std::span<const WordAhead> ahead,
                            std::u32string& output, LineBreaks breaks, const RecordSink* sink) {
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
