#include "engine/word_places.h"

#include <algorithm>

#include "engine/clean_text.h"
#include "engine/streamed_run.h"

namespace parlavo {

PlacedTranslation TranslateWithPlaces(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                                      const RunOptions& options) {
  PlacedTranslation placed;
  std::vector<WordRecord> records;
  StreamedRun run(dictionary, direction, LineBreaks::Lf, options);
  run.KeepRecords(&records);
  run.Feed(source, placed.translation);
  run.Finish(placed.translation);

  const std::u32string read = RunSourceText(source, LineBreaks::Lf, options.keep_punctuation);
  std::size_t part = 0;  // of the compound the last record belongs to
  for (std::size_t i = 0; i < records.size(); ++i) {
    const WordRecord& record = records[i];
    WordPlace place;
    place.phrase = record.found == WordRecord::Found::Phrase;
    place.begin = record.output_begin;
    place.end = record.output_end();
    place.word = read.substr(record.source_begin, record.source_length);
    if (options.keep_punctuation) CleanText(place.word);  // as it was looked up
    if (record.part) {
      const bool same_word = i > 0 && records[i - 1].part && records[i - 1].source_begin == record.source_begin;
      part = same_word ? part + 1 : 0;
      std::size_t start = 0;
      for (std::size_t k = 0; k < part; ++k) start = place.word.find(U'-', start) + 1;
      place.word = place.word.substr(start, place.word.find(U'-', start) - start);
    }
    placed.places.push_back(std::move(place));
  }
  return placed;
}

const WordPlace* PlaceAt(const PlacedTranslation& placed, std::size_t position) {
  const auto after = std::upper_bound(placed.places.begin(), placed.places.end(), position,
                                      [](std::size_t at, const WordPlace& place) { return at < place.begin; });
  if (after == placed.places.begin()) return nullptr;
  const WordPlace& place = *(after - 1);
  return position <= place.end ? &place : nullptr;
}

ShownPlace PlaceInShown(const PlacedTranslation& placed, std::u32string_view shown, std::size_t position) {
  const std::u32string_view made = placed.translation;
  const std::size_t shorter = std::min(made.size(), shown.size());
  std::size_t same_start = 0, same_end = 0;
  while (same_start < shorter && made[same_start] == shown[same_start]) ++same_start;
  while (same_end < shorter - same_start && made[made.size() - 1 - same_end] == shown[shown.size() - 1 - same_end])
    ++same_end;
  if (position > shown.size()) return {};
  // Between the alike beginning and the alike end lies the edit.
  if (position > same_start && position + same_end < shown.size()) return {std::nullopt, true};
  // In the alike end, a position in `shown` is one in `made` moved by the
  // difference of their lengths.
  const bool in_end = position > same_start;
  const WordPlace* place = PlaceAt(placed, in_end ? position + made.size() - shown.size() : position);
  if (!place) return {};
  // A word that reaches into the edit is not the one translated either.
  if (in_end ? place->begin < made.size() - same_end : place->end > same_start) return {std::nullopt, true};
  WordPlace found = *place;
  if (in_end) {
    found.begin = found.begin + shown.size() - made.size();
    found.end = found.end + shown.size() - made.size();
  }
  return {std::move(found), false};
}

ShownPlace TraceShownWord(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                          const RunOptions& options, std::u32string_view shown, std::size_t position) {
  const auto Lines = [](std::u32string_view text) { return std::count(text.begin(), text.end(), U'\n'); };
  // A line feed first in the text belongs to its first word: that text is
  // traced whole.
  if (position > shown.size() || Lines(source) != Lines(shown) || source.starts_with(U'\n'))
    return PlaceInShown(TranslateWithPlaces(dictionary, source, direction, options), shown, position);
  const auto Line = [](std::u32string_view text, std::ptrdiff_t index) {
    std::size_t start = 0;
    for (; index > 0; --index) start = text.find(U'\n', start) + 1;
    return text.substr(start, text.find(U'\n', start) - start);
  };
  const std::ptrdiff_t index = Lines(shown.substr(0, position));
  const std::u32string_view shown_line = Line(shown, index);
  const std::size_t line_start = static_cast<std::size_t>(shown_line.data() - shown.data());
  // A line but the last ends at a line break, as within the text; what the
  // run's padding then adds after it is no part of the line.
  const bool last = index == Lines(shown);
  std::u32string line(Line(source, index));
  if (!last) line += U'\n';
  const PlacedTranslation placed = TranslateWithPlaces(dictionary, line, direction, options);
  std::u32string compared(shown_line);
  if (const std::size_t end = placed.translation.find(U'\n'); !last && end != std::u32string::npos)
    compared += std::u32string_view(placed.translation).substr(end);
  ShownPlace found = PlaceInShown(placed, compared, position - line_start);
  if (found.place) {
    found.place->begin += line_start;
    found.place->end += line_start;
  }
  return found;
}

}  // namespace parlavo
