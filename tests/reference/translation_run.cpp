/*
 * Translates a text in one pass over a cleaned, padded copy, collecting records and writing the
 * output only at the end. Start must come first: it prepares the text and, with a tagger, the tag
 * of each word. TranslateNextWord then handles one unit, which may be several words, and passes
 * the new records through the unit and sentence rules. The units share position_, chars_done_ and
 * the record batch, and each unit has to move the first two together, because the run is complete
 * once the count reaches the text's length.
 */
#include "reference/translation_run.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/record_writer.h"
#include "engine/rules/agreement.h"
#include "engine/rules/compounds.h"
#include "engine/rules/little_words.h"
#include "engine/rules/phrases.h"
#include "engine/rules/record_rule.h"
#include "engine/rules/sentence_rules.h"
#include "engine/rules/tenses.h"
#include "engine/rules/word_order.h"
#include "engine/words/clean_text.h"
#include "engine/words/run_tags.h"
#include "engine/words/run_word.h"
#include "engine/words/word_shape.h"
#include "text/letter_case.h"

namespace parlavo {

// Assigning a fresh object clears the records, the counts and what the rules carry all at once, so
// a field added later is reset too.
void TranslationRun::Reset() { *this = TranslationRun(); }

void TranslationRun::Start(std::u32string_view source, Direction direction, const RunOptions& options) {
  Reset();
  direction_ = direction;
  options_ = options;
  text_.reserve(source.size() + kPadding.size());
  text_.append(source);
  text_.append(kPadding);
  // Marks are collected only with phrases or classes. Otherwise marks_ stays empty, which is why
  // the word splitting asks for that before indexing it; the phrase step need not, as it runs only
  // with phrases.
  CleanText(text_, options.keep_punctuation, U'\0', options.phrases || options.classes ? &marks_ : nullptr);
  output_.reserve(text_.size() + text_.size() / 4);
  if (!options.tagger || !options.classes || options.tagger->empty()) return;
  // The whole text tagged first, each word numbered by where it starts.
  tags_.assign(text_.size(), -1);
  RunTags tags(*options.tagger, *options.classes, direction);
  RunTags::Known known[2];
  // Each result names the start of its own word, so a tag can be filed for a word pushed before
  // the current one.
  const auto keep = [&](std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) tags_[known[k].word] = static_cast<std::int8_t>(known[k].kind);
  };
  WordScratch scratch;
  RunTags::Keys keys;
  for (std::size_t start = 0, end = 0; start < text_.size(); start = end + 1) {
    end = start;
    while (end < text_.size() && !EndsAWord(text_[end], end)) ++end;
    if (end >= text_.size()) break;
    const bool line_end = text_[end] == U'\n';
    const WordAhead word{
        SplitRunWord(std::u32string_view(text_.data() + start, end - start), line_end, options, scratch), line_end,
        !marks_.empty() && (text_[end] == U'\t' || marks_[end] || marks_[end + 1])};
    tags.Prepare(word, keys);
    keep(
        tags.Push(start, word, keys, !marks_.empty() && std::max(marks_[end], marks_[end + 1]) == kSentenceEnd, known));
  }
  // Collects the tags the tagger gives only once it knows that no more words follow.
  keep(tags.End(known));
}

bool TranslationRun::TranslateNextWord(const Dictionary& dictionary) {
  if (complete_) return true;
  unit_rules_.Begin();
  // Both are taken before the unit is translated. The records from here on are the unit's own, and
  // a rise of exactly one in pieces_ tells a single piece from a pair or a longer phrase, for
  // which typed stays empty.
  const std::size_t unit = batch_.records.size(), pieces = pieces_;
  TranslateNextUnit(dictionary, true);
  const std::u32string_view typed = pieces_ == pieces + 1 ? last_word_.word.core : std::u32string_view();
  unit_rules_.After(options_, direction_, batch_, unit, typed, last_word_, [&] { return KindOf(last_word_); });
  // The unit's last word ends just before position_.
  const std::size_t end = position_ - 1;
  sentence_.AfterUnit(
      options_, direction_, batch_,
      !marks_.empty() && end + 1 < marks_.size() && std::max(marks_[end], marks_[end + 1]) == kSentenceEnd);
  // Close gets the batch before it is written, so what the sentence rules change at the very end
  // still reaches the output.
  if (complete_) {
    sentence_.Close(options_, direction_, batch_);
    WriteRecords(batch_, 0, batch_.records.size(), LineBreaks::CrLf, output_, nullptr);
  }
  return complete_;
}

// The order of the attempts decides which rule gets a word that several could claim: phrase,
// little word, article, compound, pair that stays, pair that swaps, single word. Each branch moves
// past the separator of the last word it took.
void TranslationRun::TranslateNextUnit(const Dictionary& dictionary, bool rules) {
  if (options_.phrases && TranslateNextPhrase()) return;
  const auto word_at = [&](std::size_t start, std::size_t& end) {
    end = start;
    while (end < text_.size() && !EndsAWord(text_[end], end)) ++end;
    if (end >= text_.size()) return std::optional<WordAhead>();
    const bool line_end = text_[end] == U'\n';
    std::optional<WordAhead> word(
        {SplitRunWord(std::u32string_view(text_.data() + start, end - start), line_end, options_, scratch_), line_end,
         !marks_.empty() && (text_[end] == U'\t' || marks_[end] || marks_[end + 1])});
    word->word.tab_after = text_[end] == U'\t';
    return word;
  };
  std::size_t end = 0, next_end = 0;
  const std::optional<WordAhead> word = word_at(position_, end);
  if (!word) {  // cannot happen with the padding; end the run rather than read past it
    complete_ = true;
    return;
  }
  // Read only when there are word classes, so a test of next also covers options_.classes, which
  // KindOf and the agreement steps dereference.
  const std::optional<WordAhead> next = options_.classes ? word_at(end + 1, next_end) : std::nullopt;
  const auto kind = [&](const WordAhead& w) { return KindOf(w); };
  if (const LittleWord little = next && rules ? LittleWordOf(direction_, *word, *next, kind(*next)) : LittleWord{};
      little.applies) {
    Translate(dictionary, *word);
    if (ApplyLittleWord(little, batch_, batch_.records.back()))
      unit_rules_.capital_next = PronounGivesCapital(word->word.core, batch_);
    unit_rules_.tense_next = little.tense;
    unit_rules_.subject_next = little.subject;
    // Measured from the old position_, so it has to come before position_ moves. The separator
    // counts too: a word starting at 0 with its separator at 5 adds 6.
    chars_done_ += end + 1 - position_;
    position_ = end + 1;
    complete_ = chars_done_ >= text_.size();
    return;
  }
  const Article article =
      next && rules && direction_ == Direction::EnglishToSpanish ? ArticleOf(*word, *next) : Article::None;
  if (article != Article::None) {  // the article, then what follows it, then their agreement
    const std::size_t a = batch_.records.size();
    Translate(dictionary, *word);
    chars_done_ += end + 1 - position_;
    position_ = end + 1;
    // Without rules the inner call cannot meet another article, so the recursion ends after one
    // level. It advances the position and sets complete_ itself. The article's record is kept as
    // an index because this call adds records behind it.
    TranslateNextUnit(dictionary, false);
    AgreeArticle(*options_.classes, article, batch_, a);
    return;
  }
  if (next && rules && direction_ == Direction::SpanishToEnglish) {
    std::size_t third_end = 0;
    const std::optional<WordAhead> third = word_at(next_end + 1, third_end);
    if (third && MakesCompound(*word, *next, *third, kind(*word), kind(*third))) {
      const std::size_t first = batch_.records.size();
      Translate(dictionary, *word);
      Translate(dictionary, *next);
      Translate(dictionary, *third);
      WriteCompound(batch_, first);
      chars_done_ += third_end + 1 - position_;
      position_ = third_end + 1;
      complete_ = chars_done_ >= text_.size();
      return;
    }
  }
  if (next && StaysBeforeNoun(direction_, *word, *next, kind(*word), kind(*next))) {
    const std::size_t first = batch_.records.size();
    Translate(dictionary, *word);
    Translate(dictionary, *next);
    AgreeAdjectiveBefore(*options_.classes, batch_, batch_.records[first], batch_.records[first + 1]);
    chars_done_ += next_end + 1 - position_;
    position_ = next_end + 1;
    complete_ = chars_done_ >= text_.size();
    return;
  }
  // Empty means the words keep their places. A single space asks for a plain swap, any other text
  // for one joined with Separator::De.
  const std::u32string_view between =
      next ? ChangesPlaces(direction_, *word, *next, kind(*word), kind(*next)) : std::u32string_view();
  const std::size_t first = batch_.records.size();
  Translate(dictionary, *word);
  if (!between.empty()) {
    Translate(dictionary, *next);
    if (SwapWords(batch_, batch_.records[first], batch_.records[first + 1],
                  between == U" " ? Separator::Space : Separator::De) &&
        direction_ == Direction::EnglishToSpanish && between == U" ")
      AgreeAdjective(*options_.classes, batch_, batch_.records[first], batch_.records[first + 1]);
    // Both words have been translated even if SwapWords refused, so the position must pass both.
    end = next_end;
  }
  chars_done_ += end + 1 - position_;
  position_ = end + 1;
  complete_ = chars_done_ >= text_.size();
}

// The tag is found by the word's offset in text_, so word.before has to be a view into text_
// itself, even when it is empty. A copied word would give a meaningless index. A tag of -1 falls
// back to the word classes.
WordClasses::Kind TranslationRun::KindOf(const WordAhead& word) const {
  const std::int8_t tag = tags_.empty() ? -1 : tags_[static_cast<std::size_t>(word.word.before.data() - text_.data())];
  return tag >= 0 ? static_cast<WordClasses::Kind>(tag) : options_.classes->Of(direction_, word.word.core);
}

// LookUpWord adds the word's record to the batch, which callers then reach by index or as the last
// one. Setting last_word_ here lets the unit rules see the final word of a pair or compound.
void TranslationRun::Translate(const Dictionary& dictionary, const WordAhead& word) {
  last_word_ = word;
  const Finding found = LookUpWord(dictionary.Index(direction_), word.word, word.line_end, batch_);
  unknown_count_ += found == Finding::Unknown;
  guessed_count_ += found == Finding::Guessed;
  ++pieces_;
}

// Splits up to kLongest + 1 words ahead, fewer near the end of the text, and lets TranslatePhrase
// say how many it took. The unknown and guessed counts are left as they are.
bool TranslationRun::TranslateNextPhrase() {
  std::array<WordAhead, PhraseTable::kLongest + 1> ahead;   // and the word after the longest phrase
  std::array<std::size_t, PhraseTable::kLongest + 1> ends;  // where each word's separator lies
  std::size_t count = 0;
  for (std::size_t start = position_; count < ahead.size() && start < text_.size(); ++count) {
    std::size_t end = start;
    while (end < text_.size() && !EndsAWord(text_[end], end)) ++end;
    if (end >= text_.size()) break;
    const bool line_end = text_[end] == U'\n';
    ahead[count] = {SplitRunWord(std::u32string_view(text_.data() + start, end - start), line_end, options_, scratch_),
                    line_end, text_[end] == U'\t' || marks_[end] || marks_[end + 1]};
    ahead[count].word.tab_after = text_[end] == U'\t';
    ends[count] = end;
    start = end + 1;
  }
  const std::size_t taken =
      TranslatePhrase(*options_.phrases, direction_, std::span(ahead).first(count), options_.classes.get(), batch_);
  // Nothing has moved yet, so the caller can begin again at the same word.
  if (taken == 0) return false;
  last_word_ = ahead[taken - 1];
  chars_done_ += ends[taken - 1] + 1 - position_;
  pieces_ += taken;
  position_ = ends[taken - 1] + 1;
  complete_ = chars_done_ >= text_.size();
  return true;
}

void TranslationRun::TranslateAll(const Dictionary& dictionary,
                                  const std::function<void(std::size_t, std::size_t)>& progress) {
  // Progress is told after each unit, so a swapped pair advances it by two words in one call.
  while (!complete_) {
    TranslateNextWord(dictionary);
    if (progress) progress(chars_done_, text_.size());
  }
}

}  // namespace parlavo
