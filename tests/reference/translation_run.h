#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/direction.h"
#include "engine/rules/sentence_rules.h"
#include "engine/rules/tenses.h"
#include "engine/rules/unit_rules.h"
#include "engine/run_options.h"
#include "engine/run_padding.h"
#include "engine/run_record.h"
#include "engine/words/clean_text.h"
#include "engine/words/run_word.h"
#include "engine/words/word_scratch.h"

namespace parlavo {

// The plain reference the tests hold the streamed and threaded runs to:
// the source text, cleaned and padded, read word by word; each word looked
// up and emitted with its separator, through the same steps. Knows nothing of any
// window: a dictionary, a text and a direction are all it needs.
class TranslationRun {
 public:
  static constexpr std::u32string_view kPadding = kRunPadding;

  // Resets every field; Text becomes the source followed by the padding, cleaned.
  void Start(std::u32string_view source, Direction direction, const RunOptions& options = {});

  // Reads, looks up and emits one word. Returns true when the run is complete.
  bool TranslateNextWord(const Dictionary& dictionary);

  // Translates the rest of the text; `progress` (if any) hears CharsDone and
  // the length of Text after every word.
  void TranslateAll(const Dictionary& dictionary,
                    const std::function<void(std::size_t chars_done, std::size_t length)>& progress = {});

  void Reset();

  bool complete() const { return complete_; }
  Direction direction() const { return direction_; }
  const std::u32string& Text() const { return text_; }
  // Once complete, with the padding's three separators at its end.
  const std::u32string& Output() const { return output_; }
  // Ending as the text ends, as the other runs give it.
  std::u32string_view Translation() const {
    return std::u32string_view(output_).substr(0, output_.size() - std::min(output_.size(), kPadding.size()));
  }
  std::size_t CharsDone() const { return chars_done_; }
  std::size_t pieces() const { return pieces_; }
  std::size_t UnknownCount() const { return unknown_count_; }
  std::size_t GuessedCount() const { return guessed_count_; }

 private:
  // The phrase step at the next word; false when no phrase starts there.
  bool TranslateNextPhrase();
  // A phrase, a little word, an article and what follows it, a pair or a
  // word; without `rules`, only a phrase, a pair or a word.
  void TranslateNextUnit(const Dictionary& dictionary, bool rules);
  void Translate(const Dictionary& dictionary, const WordAhead& word);
  // A word's class in context: its tag where the run has them, else the word classes'.
  WordClasses::Kind KindOf(const WordAhead& word) const;

  Direction direction_ = Direction::SpanishToEnglish;
  RunOptions options_;
  std::u32string text_;
  RemovedMarks marks_;             // with phrases or word order: where a mark was removed
  std::vector<std::int8_t> tags_;  // with a tagger: the tag of the word that starts here (-1: none)
  UnitRules unit_rules_;           // what the rules carry from one unit to the next
  OpenSentence sentence_;          // the sentence the last unit is in
  WordAhead last_word_;            // the word translated last, as typed and cleaned
  WordScratch scratch_;            // the words cleaned inside, kept with the records: a sentence rule reads them
  RecordBatch batch_;              // the records of the whole text, written when it is complete
  std::u32string output_;
  std::size_t chars_done_ = 0;
  std::size_t pieces_ = 0;
  std::size_t unknown_count_ = 0;
  std::size_t guessed_count_ = 0;
  std::size_t position_ = 0;  // where the next word starts
  bool complete_ = false;
};

}  // namespace parlavo
