#include "engine/word_places.h"

#include <algorithm>

#include "engine/streamed_run.h"
#include "engine/words/clean_text.h"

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

namespace {

ShownPlace TraceUnpicked(const Dictionary& dictionary, std::u32string_view source, Direction direction,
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

// The shown translation with each pick put back as the run wrote it, and
// how places in one become places in the other.
class Unpicked {
 public:
  Unpicked(std::u32string_view shown, const std::vector<PickedWord>& picked) : picked_(picked) {
    std::size_t from = 0;
    for (const PickedWord& pick : picked) {
      text_.append(shown.substr(from, pick.begin - from));
      text_.append(pick.made);
      from = pick.end();
    }
    text_.append(shown.substr(from));
  }
  // Whether the picks lie in order where `shown` has room for them.
  static bool Fit(std::u32string_view shown, const std::vector<PickedWord>& picked) {
    std::size_t from = 0;
    for (const PickedWord& pick : picked) {
      if (pick.begin < from || pick.end() > shown.size() || pick.made.empty()) return false;
      from = pick.end();
    }
    return true;
  }
  const std::u32string& text() const { return text_; }

  // A place inside a pick is one inside what the run wrote there.
  std::size_t ToUnpicked(std::size_t shown_at) const {
    std::size_t shown_from = 0, made_from = 0;  // where the stretch up to the next pick starts
    for (const PickedWord& pick : picked_) {
      if (shown_at <= pick.begin) break;
      const std::size_t made_begin = made_from + (pick.begin - shown_from);
      if (shown_at < pick.end()) return made_begin + std::min(shown_at - pick.begin, pick.made.size());
      shown_from = pick.end();
      made_from = made_begin + pick.made.size();
    }
    return made_from + (shown_at - shown_from);
  }
  // None strictly inside what the run wrote where a pick now stands.
  std::optional<std::size_t> ToShown(std::size_t unpicked_at) const {
    std::size_t shown_from = 0, made_from = 0;
    for (const PickedWord& pick : picked_) {
      const std::size_t made_begin = made_from + (pick.begin - shown_from);
      if (unpicked_at <= made_begin) break;
      const std::size_t made_end = made_begin + pick.made.size();
      if (unpicked_at < made_end) return std::nullopt;
      shown_from = pick.end();
      made_from = made_end;
    }
    return shown_from + (unpicked_at - made_from);
  }

 private:
  const std::vector<PickedWord>& picked_;
  std::u32string text_;
};

}  // namespace

ShownPlace TraceShownWord(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                          const RunOptions& options, std::u32string_view shown, std::size_t position,
                          const std::vector<PickedWord>& picked) {
  if (picked.empty() || position > shown.size() || !Unpicked::Fit(shown, picked))
    return TraceUnpicked(dictionary, source, direction, options, shown, position);
  const Unpicked unpicked(shown, picked);
  ShownPlace found =
      TraceUnpicked(dictionary, source, direction, options, unpicked.text(), unpicked.ToUnpicked(position));
  if (found.place) {
    const std::optional<std::size_t> begin = unpicked.ToShown(found.place->begin);
    const std::optional<std::size_t> end = unpicked.ToShown(found.place->end);
    if (begin && end) {
      found.place->begin = *begin;
      found.place->end = *end;
      return found;
    }
    // A place that takes in part of a word picked since (a compound's part) is not the one shown.
    found = {std::nullopt, true};
  }
  // The dictionary may give what was picked by now (Always Use This puts
  // its line first): the translation as shown is traced too.
  ShownPlace as_shown = TraceUnpicked(dictionary, source, direction, options, shown, position);
  if (!as_shown.place) as_shown.edited = as_shown.edited || found.edited;
  return as_shown;
}

}  // namespace parlavo
