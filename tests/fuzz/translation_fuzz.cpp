// A dictionary, a phrase table, a text and a direction: the run completes,
// every word's lookup equals the plain scans' (so wrong results are found,
// not only crashes), the line the cascade names makes that same text, the
// run in pieces, with the phrases and kept punctuation, equals the
// whole-text run (on two threads too) and has the figures of the run the
// other way round as to kept punctuation, and the run that traces each
// word's place gives the window's translation with places in order inside
// it (with the word classes' and word forms' rules on too), the same whether the whole text
// or one line is traced; a run whose every piece ends in a mark gives the
// same output and the same mark places on one, two and three threads.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/phrase_table.h"
#include "dictionary/word_forms.h"
#include "dictionary/word_senses.h"
#include "engine/parallel_run.h"
#include "engine/streamed_run.h"
#include "engine/word_places.h"
#include "engine/words/lookup.h"
#include "reference/linear_cascade.h"
#include "reference/translation_run.h"
#include "text/decoding.h"

constexpr const char* kSenses =
    "parlavo word senses 1\n"
    "technical en system file files\n"
    "technical es sistema archivo archivos\n"
    "en-es house/houses casa/casas *\n"
    "en-es house/houses hogar/hogares home <the >of\n"
    "es-en casa/casas house/houses *\n"
    "es-en casa/casas home/homes en <la\n"
    "es-en blanca/blancas white/- *\n"
    "es-en blanca/blancas blank/- >page\n";

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto direction =
      input.ConsumeBool() ? parlavo::Direction::SpanishToEnglish : parlavo::Direction::EnglishToSpanish;
  parlavo::Dictionary dictionary;
  if (!dictionary.LoadBytes(input.ConsumeRandomLengthString(4096), "fuzz").ok()) return 0;
  const std::string phrase_bytes = input.ConsumeRandomLengthString(1024);
  const std::string class_bytes = input.ConsumeRandomLengthString(512);
  // The word forms' lines after their header, for the rules of persons and tenses.
  const std::string form_bytes =
      std::string(parlavo::WordForms::kHeader) + "\n" + input.ConsumeRandomLengthString(1024);
  const std::size_t cut = input.ConsumeIntegralInRange<std::size_t>(1, 64);
  const bool keep_punctuation = input.ConsumeBool();
  const std::u32string text = parlavo::DecodeAuto(input.ConsumeRemainingBytesAsString()).text;

  parlavo::TranslationRun run;
  run.Start(text, direction);
  run.TranslateAll(dictionary);
  if (!run.complete() || run.CharsDone() > run.Text().size() || run.UnknownCount() > run.pieces()) __builtin_trap();

  parlavo::RunOptions options;
  options.keep_punctuation = keep_punctuation;
  options.phrases = std::make_shared<const parlavo::PhraseTable>(parlavo::PhraseTable::FromBytes(phrase_bytes));
  // The word order, the articles and the little words too.
  options.classes = std::make_shared<const parlavo::WordClasses>(parlavo::WordClasses::FromBytes(class_bytes));
  auto forms = std::make_shared<parlavo::WordForms>();
  if (parlavo::WordForms::FromBytes(form_bytes, *forms).ok()) options.forms = std::move(forms);
  // The sense the sentence needs, over the words the seeds' dictionaries hold.
  auto senses = std::make_shared<parlavo::WordSenses>();
  if (!parlavo::WordSenses::FromBytes(kSenses, *senses).ok()) __builtin_trap();
  options.senses = std::move(senses);
  parlavo::TranslationRun whole;
  whole.Start(text, direction, options);
  whole.TranslateAll(dictionary);
  // Kept punctuation changes no figure: the same run the other way.
  parlavo::RunOptions other_way = options;
  other_way.keep_punctuation = !keep_punctuation;
  parlavo::TranslationRun flipped;
  flipped.Start(text, direction, other_way);
  flipped.TranslateAll(dictionary);
  if (flipped.pieces() != whole.pieces() || flipped.UnknownCount() != whole.UnknownCount() ||
      flipped.GuessedCount() != whole.GuessedCount())
    __builtin_trap();
  parlavo::StreamedRun streamed(dictionary, direction, parlavo::LineBreaks::CrLf, options);
  // Each piece's translation taken away, as a caller writes it out: a rule
  // may not reach back into what was written.
  std::u32string output, piece;
  for (std::size_t at = 0; at < text.size(); at += cut) {
    streamed.Feed(std::u32string_view(text).substr(at, cut), piece);
    output += std::exchange(piece, {});
  }
  streamed.Finish(piece);
  output += piece;
  if (output != whole.Translation() || streamed.pieces() != whole.pieces() ||
      streamed.UnknownCount() != whole.UnknownCount() || streamed.GuessedCount() != whole.GuessedCount())
    __builtin_trap();
  // On two threads, in parts cut after line breaks: the same again.
  parlavo::ParallelRun parallel(dictionary, direction, parlavo::LineBreaks::CrLf, options, 2, cut);
  std::u32string parts_output;
  for (std::size_t at = 0; at < text.size(); at += 7)
    parallel.Feed(std::u32string_view(text).substr(at, 7), parts_output);
  parallel.Finish(parts_output);
  if (parts_output != output || parallel.pieces() != streamed.pieces() ||
      parallel.UnknownCount() != streamed.UnknownCount() || parallel.GuessedCount() != streamed.GuessedCount())
    __builtin_trap();

  // Marked at each piece's end, as a stream's blocks are while its encoding is open.
  std::vector<std::uint64_t> marks_on_one;
  for (const unsigned jobs : {1u, 2u, 3u}) {
    parlavo::ParallelRun marked(dictionary, direction, parlavo::LineBreaks::CrLf, options, jobs, 1 + cut / 4);
    std::u32string marked_output;
    std::vector<std::uint64_t> marks;
    for (std::size_t at = 0; at < text.size(); at += cut) {
      marked.FeedMarked(std::u32string_view(text).substr(at, cut), marked_output);
      while (const auto place = marked.TakeMark()) marks.push_back(*place);
    }
    marked.Finish(marked_output);
    while (const auto place = marked.TakeMark()) marks.push_back(*place);
    if (marked_output != output) __builtin_trap();
    if (jobs == 1)
      marks_on_one = marks;
    else if (marks != marks_on_one)
      __builtin_trap();
  }

  std::u32string lf_text;  // as a text box holds it
  for (const char32_t c : text)
    if (c != U'\r') lf_text.push_back(c);
  const parlavo::PlacedTranslation placed = parlavo::TranslateWithPlaces(dictionary, lf_text, direction, options);
  parlavo::StreamedRun window(dictionary, direction, parlavo::LineBreaks::Lf, options);
  std::u32string shown;
  window.Feed(lf_text, shown);
  window.Finish(shown);
  if (placed.translation != shown) __builtin_trap();
  std::size_t last_end = 0;
  for (const parlavo::WordPlace& place : placed.places) {
    if (place.begin < last_end || place.end < place.begin || place.end > shown.size()) __builtin_trap();
    last_end = place.end;
  }
  // Tracing the cursor's line alone finds what tracing the whole text finds.
  for (std::size_t position = 0; position <= shown.size(); position += 1 + shown.size() / 16) {
    const parlavo::ShownPlace by_line =
        parlavo::TraceShownWord(dictionary, lf_text, direction, options, shown, position);
    const parlavo::ShownPlace by_text = parlavo::PlaceInShown(placed, shown, position);
    if (by_line.place.has_value() != by_text.place.has_value() || by_line.edited != by_text.edited ||
        (by_line.place && (by_line.place->begin != by_text.place->begin || by_line.place->end != by_text.place->end)))
      __builtin_trap();
  }

  // The same words as the run reads them would need its rules; any piece of
  // the text between spaces and line ends is a fair word for the cascade.
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(U" \r\n", start);
    if (end == std::u32string::npos) end = text.size();
    const std::u32string_view word = std::u32string_view(text).substr(start, std::min<std::size_t>(end - start, 64));
    const parlavo::Lookup fast = parlavo::LookupWord(dictionary, word, direction);
    const parlavo::Lookup slow = parlavo::LinearLookupWord(dictionary, word, direction);
    if (fast.text != slow.text || fast.unknown != slow.unknown || fast.guessed != slow.guessed) __builtin_trap();
    if (const auto match = parlavo::WinningMatch(dictionary.Index(direction), word))
      if (parlavo::MatchText(*match, word) != fast.text) __builtin_trap();
    start = end + 1;
  }
  return 0;
}
