#include "documents/block_translator.h"

// Where a run's records place the words: the text as the run read it.
#include "engine/streamed_run.h"

namespace parlavo {
namespace {

// For each character of the cleaned text, its place in the text: the
// cleaning only drops characters, so the cleaned text is read along the
// text's. Past the text's end (the run's padding), the text's end.
std::vector<std::size_t> PlacesInText(std::u32string_view text, std::u32string_view cleaned) {
  std::vector<std::size_t> places(cleaned.size() + 1, text.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < cleaned.size(); ++i) {
    while (at < text.size() && text[at] != cleaned[i]) ++at;
    if (at == text.size()) break;
    places[i] = at++;
  }
  return places;
}

}  // namespace

TextBlock BlockTranslator::Translate(const TextBlock& block) {
  if (block.text.find_first_not_of(U" \t") == std::u32string::npos) return block;
  if (stopped_ || (go_on_ && !go_on_(blocks_done_))) {
    stopped_ = true;
    return block;
  }
  ++blocks_done_;
  std::vector<WordRecord> records;
  Translation run = Translation::OfCharacters(session_, choices_);
  run.KeepRecords(&records);
  TextBlock translated;
  run.Feed(block.text, translated.text);
  run.Finish(translated.text);
  const RunFigures figures = run.figures();
  figures_.word_count += figures.word_count;
  figures_.unknown_words += figures.unknown_words;
  figures_.guessed_words += figures.guessed_words;

  const std::u32string cleaned = RunSourceText(block.text, LineBreaks::Lf, choices_.keep_punctuation);
  const std::vector<std::size_t> places = PlacesInText(block.text, cleaned);
  const auto place = [&](std::uint64_t at) { return at < places.size() ? places[at] : block.text.size(); };
  std::vector<PlacedWord> words;
  words.reserve(records.size());
  for (const WordRecord& record : records) {
    if (record.source_length == 0) continue;
    // The last letter's place, plus one: a dropped mark inside a word does not stretch it.
    words.push_back(
        {place(record.source_begin), place(record.source_end() - 1) + 1, record.output_begin, record.output_end()});
  }
  translated.marks = PlaceMarks(block, translated.text, words);
  return translated;
}

}  // namespace parlavo
