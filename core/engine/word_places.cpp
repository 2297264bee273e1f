#include "engine/word_places.h"

#include <algorithm>

#include "engine/streamed_run.h"
#include "engine/words/clean_text.h"

namespace parlavo {

RecordedTranslation::RecordedTranslation(std::u32string_view source, bool keep_punctuation, std::u32string translation,
                                         std::vector<WordRecord> records)
    : read_(RunSourceText(source, LineBreaks::Lf, keep_punctuation)),
      translation_(std::move(translation)),
      records_(std::move(records)),
      keep_punctuation_(keep_punctuation) {}

WordPlace RecordedTranslation::PlaceOf(std::size_t i) const {
  const WordRecord& record = records_[i];
  WordPlace place;
  place.phrase = record.found == WordRecord::Found::Phrase;
  place.begin = record.output_begin;
  place.end = record.output_end();
  place.word = read_.substr(record.source_begin, record.source_length);
  if (keep_punctuation_) CleanText(place.word);  // as it was looked up
  if (record.part) {
    // The parts of a compound before this one share its place in the text.
    std::size_t part = 0;
    while (part < i && records_[i - part - 1].part && records_[i - part - 1].source_begin == record.source_begin)
      ++part;
    std::size_t start = 0;
    for (std::size_t k = 0; k < part; ++k) start = place.word.find(U'-', start) + 1;
    place.word = place.word.substr(start, place.word.find(U'-', start) - start);
  }
  return place;
}

std::optional<WordPlace> RecordedTranslation::PlaceAt(std::size_t position) const {
  const auto after =
      std::upper_bound(records_.begin(), records_.end(), position,
                       [](std::size_t at, const WordRecord& record) { return at < record.output_begin; });
  if (after == records_.begin() || position > (after - 1)->output_end()) return std::nullopt;
  return PlaceOf(static_cast<std::size_t>(after - 1 - records_.begin()));
}

std::vector<WordPlace> RecordedTranslation::Places() const {
  std::vector<WordPlace> places;
  places.reserve(records_.size());
  for (std::size_t i = 0; i < records_.size(); ++i) places.push_back(PlaceOf(i));
  return places;
}

namespace {

RecordedTranslation TranslateRecorded(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                                      const RunOptions& options) {
  std::u32string translation;
  std::vector<WordRecord> records;
  StreamedRun run(dictionary, direction, LineBreaks::Lf, options);
  run.KeepRecords(&records);
  run.Feed(source, translation);
  run.Finish(translation);
  return RecordedTranslation(source, options.keep_punctuation, std::move(translation), std::move(records));
}

}  // namespace

PlacedTranslation TranslateWithPlaces(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                                      const RunOptions& options) {
  const RecordedTranslation recorded = TranslateRecorded(dictionary, source, direction, options);
  return {recorded.translation(), recorded.Places()};
}

const WordPlace* PlaceAt(const PlacedTranslation& placed, std::size_t position) {
  const auto after = std::upper_bound(placed.places.begin(), placed.places.end(), position,
                                      [](std::size_t at, const WordPlace& place) { return at < place.begin; });
  if (after == placed.places.begin()) return nullptr;
  const WordPlace& place = *(after - 1);
  return position <= place.end ? &place : nullptr;
}

namespace {

// `made` is the run's translation, `place_at` finds a place in it.
template <typename PlaceInMade>
ShownPlace PlaceInEdited(std::u32string_view made, const PlaceInMade& place_at, std::u32string_view shown,
                         std::size_t position) {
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
  std::optional<WordPlace> place = place_at(in_end ? position + made.size() - shown.size() : position);
  if (!place) return {};
  // A word that reaches into the edit is not the one translated either.
  if (in_end ? place->begin < made.size() - same_end : place->end > same_start) return {std::nullopt, true};
  if (in_end) {
    place->begin = place->begin + shown.size() - made.size();
    place->end = place->end + shown.size() - made.size();
  }
  return {std::move(place), false};
}

}  // namespace

ShownPlace PlaceInShown(const PlacedTranslation& placed, std::u32string_view shown, std::size_t position) {
  const auto place_at = [&](std::size_t at) -> std::optional<WordPlace> {
    const WordPlace* place = PlaceAt(placed, at);
    return place ? std::optional<WordPlace>(*place) : std::nullopt;
  };
  return PlaceInEdited(placed.translation, place_at, shown, position);
}

ShownPlace PlaceInShown(const RecordedTranslation& recorded, std::u32string_view shown, std::size_t position) {
  return PlaceInEdited(
      recorded.translation(), [&](std::size_t at) { return recorded.PlaceAt(at); }, shown, position);
}

namespace {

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

ShownPlace TraceShownWord(const RecordedTranslation& recorded, std::u32string_view shown, std::size_t position,
                          const std::vector<PickedWord>& picked) {
  if (picked.empty() || position > shown.size() || !Unpicked::Fit(shown, picked))
    return PlaceInShown(recorded, shown, position);
  const Unpicked unpicked(shown, picked);
  ShownPlace found = PlaceInShown(recorded, unpicked.text(), unpicked.ToUnpicked(position));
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
  // A pick may be what the run wrote (Always Use This put its line first
  // and the user picked the old one): the translation as shown is traced too.
  ShownPlace as_shown = PlaceInShown(recorded, shown, position);
  if (!as_shown.place) as_shown.edited = as_shown.edited || found.edited;
  return as_shown;
}

ShownPlace TraceShownWord(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                          const RunOptions& options, std::u32string_view shown, std::size_t position,
                          const std::vector<PickedWord>& picked) {
  return TraceShownWord(TranslateRecorded(dictionary, source, direction, options), shown, position, picked);
}

}  // namespace parlavo
