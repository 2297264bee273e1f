#include "engine/streamed_run.h"

#include <algorithm>
#include <utility>

#include "dictionary/word_hash.h"
#include "engine/record_writer.h"
#include "engine/rules/agreement.h"
#include "engine/rules/compounds.h"
#include "engine/rules/little_words.h"
#include "engine/rules/phrases.h"
#include "engine/rules/record_rule.h"
#include "engine/rules/sentence_rules.h"
#include "engine/rules/tenses.h"
#include "engine/rules/word_order.h"
#include "engine/run_padding.h"
#include "engine/statistics.h"
#include "engine/words/clean_text.h"
#include "engine/words/lookup.h"
#include "engine/words/run_word.h"
#include "engine/words/word_shape.h"
#include "text/letter_case.h"

namespace parlavo {

void StreamedRun::Restart() {
  held_.clear();
  before_ = U'\0';
  cleaned_.clear();
  pending_.clear();
  text_.clear();
  piece_marks_.clear();
  marks_.assign(1, 0);
  words_.clear();
  position_ = 0;
  continued_ = 0;
  emitted_ = 0;
  pieces_ = 0;
  unknown_count_ = 0;
  guessed_count_ = 0;
  unit_rules_ = UnitRules();
  sentence_ = OpenSentence();
  batch_.Clear(records_ != nullptr);
  tags_.reset();
  if (options_.tagger && options_.classes && !options_.tagger->empty())
    tags_.emplace(*options_.tagger, *options_.classes, direction_);
  word_tags_.clear();
  first_tagged_ = tagged_ = 0;
}

std::u32string RunSourceText(std::u32string_view text, LineBreaks breaks, bool keep_punctuation) {
  std::u32string read;
  read.reserve(text.size() + text.size() / 16 + kRunPadding.size());
  for (const char32_t c : text) {
    if (c == U'\n' && breaks == LineBreaks::Lf) read.push_back(U'\r');
    read.push_back(c);
  }
  read.append(kRunPadding);
  CleanText(read, keep_punctuation);
  return read;
}

std::size_t StreamedRun::WordCount() const { return parlavo::WordCount(pieces_); }

void StreamedRun::Feed(std::u32string_view piece, std::u32string& output) { Take(piece, false, output); }

// The padding completes the last word; the three separators its empty words
// leave are not the text's.
void StreamedRun::Finish(std::u32string& output) {
  Take(kRunPadding, true, output);
  output.resize(output.size() - kRunPadding.size());
  emitted_ -= kRunPadding.size();
}

void StreamedRun::Take(std::u32string_view piece, bool finishing, std::u32string& output) {
  cleaned_.swap(held_);
  held_.clear();
  if (breaks_ == LineBreaks::CrLf) {
    cleaned_.append(piece);
  } else {  // read and counted as CR LF
    for (const char32_t c : piece) {
      if (c == U'\n') cleaned_.push_back(U'\r');
      cleaned_.push_back(c);
    }
  }
  // A . , - at the end joins two words or none, as the next piece will tell.
  std::size_t decided = cleaned_.size();
  while (decided > 0 && IsJoiningMark(cleaned_[decided - 1])) --decided;
  held_.assign(cleaned_, decided);
  cleaned_.resize(decided);
  const char32_t last = cleaned_.empty() ? before_ : cleaned_.back();
  // The phrases and the word order never cross a removed mark: they need to know where one was.
  const bool phrases = options_.phrases != nullptr || options_.classes != nullptr;
  CleanText(cleaned_, options_.keep_punctuation, before_, phrases ? &piece_marks_ : nullptr);
  before_ = last;

  // What the last piece left (the beginning of a word it cut, and with
  // phrases the words that wait for their followers) comes first.
  const std::size_t base = position_ - pending_.size();
  if (pending_.empty()) {
    text_.swap(cleaned_);
  } else {
    text_.assign(pending_);
    text_.append(cleaned_);
  }
  if (phrases) {
    const std::uint8_t mark_at_join = std::max(marks_.back(), piece_marks_.front());
    marks_.pop_back();
    marks_.insert(marks_.end(), piece_marks_.begin(), piece_marks_.end());
    marks_[pending_.size()] = mark_at_join;
  }
  words_.clear();
  scratch_.Clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const char32_t c = text_[i];
    if (!EndsAWord(c, base + i)) continue;
    const std::u32string_view word(text_.data() + start, i - start);
    // No rule reaches across a tab, as across a removed mark: it parts fields.
    words_.push_back({SplitRunWord(word, c == U'\n', options_, scratch_), c == U'\n',
                      phrases && (c == U'\t' || marks_[i] || marks_[i + 1]), start,
                      phrases && std::max(marks_[i], marks_[i + 1]) == kSentenceEnd});
    words_.back().word.tab_after = c == U'\t';
    start = i + 1;
  }
  // A phrase may start at any of the last words, and a word may change
  // places with the next: they wait for the words that could complete
  // them, until the text ends.
  std::size_t ready = words_.size();
  const std::size_t waiting = options_.phrases   ? PhraseTable::kLongest - (options_.classes ? 0 : 1)
                              : options_.classes ? 2
                                                 : 0;
  if (!finishing) ready = ready > waiting ? ready - waiting : 0;
  // A unit asks the classes of three words after its first at most: they
  // come before the word whose tag waits for the next piece.
  if (tags_) {
    const std::size_t known = TagWords(finishing);
    if (!finishing) ready = std::min(ready, known > 3 ? known - 3 : 0);
  }
  // Position i of `output` (from its size now on) is this run's emitted_ + i - given.
  const std::size_t given = output.size();
  const RecordSink sink{records_, record_offset_ + emitted_ - given};
  text_base_ = base;
  const std::size_t done = TranslateWords(ready, finishing, output, records_ ? &sink : nullptr);
  emitted_ += output.size() - given;
  const std::size_t kept_from = done < words_.size() ? words_[done].start : start;
  pending_.assign(text_, kept_from);
  if (tags_) {
    word_tags_.erase(word_tags_.begin(), word_tags_.begin() + static_cast<std::ptrdiff_t>(done));
    first_tagged_ += done;
    tagged_ = words_.size() - done;
  }
  if (phrases) marks_.erase(marks_.begin(), marks_.begin() + static_cast<std::ptrdiff_t>(kept_from));
  position_ = base + text_.size();
}

std::size_t StreamedRun::TranslateWords(std::size_t ready, bool finishing, std::u32string& output,
                                        const RecordSink* sink) {
  const std::size_t count = words_.size();
  std::size_t prepared = 0, keys_asked = 0;
  std::size_t i = 0;
  while (i < ready) {
    for (; prepared < std::min(count, i + kPrepareAhead + 1); ++prepared) {
      index_.Prepare(words_[prepared].word.core, Slot(prepared));
      kinds_[prepared % kinds_.size()] = -1;
      if (options_.classes || options_.phrases) {
        const SideKey side = SideKeyOf(Slot(prepared).folded);
        side_keys_[prepared % side_keys_.size()] = side;
        if (options_.classes && !tags_) options_.classes->Prefetch(direction_, side.hash);  // the tagger asked
      }
      index_.PrefetchEntries(Slot(prepared));
    }
    for (; keys_asked < std::min(count, i + kKeysAhead + 1); ++keys_asked) index_.PrefetchKeys(Slot(keys_asked));
    unit_rules_.Begin();
    const std::size_t unit = batch_.records.size();
    const std::size_t taken = TranslateUnit(i, ready, finishing);
    if (taken == 0) {  // it waits for the words that follow it
      unit_rules_.Undo();
      break;
    }
    const std::size_t word = i;
    const std::u32string_view typed = taken == 1 ? words_[i].word.core : std::u32string_view();
    i += taken;
    unit_rules_.After(options_, direction_, batch_, unit, typed, Ahead(i - 1), [&] { return KindOf(word); });
    sentence_.AfterUnit(options_, direction_, batch_, words_[i - 1].sentence_after);
    // The unit rules reach back one record at most (the "de" that an
    // article joins), the sentence rules to the sentence's first: what is
    // before both is written while it is near in memory.
    if (batch_.records.size() >= kWrittenAtOnce + 1)
      Write(std::min(batch_.records.size() - 1, sentence_.first()), output, sink);
  }
  if (finishing) sentence_.Close(options_, direction_, batch_);
  // The last record waits for the next piece, which may still reach back
  // to it, unless it ends a line: no rule reaches across a line end.
  const std::size_t kept = finishing || batch_.records.empty() || batch_.records.back().line_end ? 0 : 1;
  Write(std::min(batch_.records.size() - kept, sentence_.first()), output, sink);
  batch_.OwnTheirText();
  return i;
}

void StreamedRun::Write(std::size_t count, std::u32string& output, const RecordSink* sink) {
  WriteRecords(batch_, 0, count, breaks_, output, sink);
  batch_.DropFirst(count);
  sentence_.Dropped(count);
}

std::size_t StreamedRun::TranslateUnit(std::size_t i, std::size_t ready, bool finishing) {
  const std::size_t count = words_.size();
  if (const std::size_t taken = TranslatePhraseAt(i)) return taken;
  if (options_.classes && i + 1 < count && MayBeLittleWord(direction_, words_[i].word.core)) {
    if (const LittleWord little = LittleWordOf(direction_, Ahead(i), Ahead(i + 1), KindOf(i + 1)); little.applies) {
      if (ApplyLittleWord(little, batch_, TranslateOne(i)))
        unit_rules_.capital_next = PronounGivesCapital(words_[i].word.core, batch_);
      unit_rules_.tense_next = little.tense;
      unit_rules_.subject_next = little.subject;
      return 1;
    }
  }
  const Article article = options_.classes && direction_ == Direction::EnglishToSpanish && i + 1 < count &&
                                  MayBeArticle(words_[i].word.core)
                              ? ArticleOf(Ahead(i), Ahead(i + 1))
                              : Article::None;
  if (article == Article::None) return TranslatePairOrOne(i);
  // The article agrees with what follows it: both go together, once the
  // words that follow are all in.
  if (i + 1 >= ready && !finishing) return 0;
  const std::size_t a = batch_.records.size();
  TranslateOne(i);
  std::size_t taken = TranslatePhraseAt(i + 1);
  if (taken == 0) taken = TranslatePairOrOne(i + 1);
  AgreeArticle(*options_.classes, article, batch_, a);
  return 1 + taken;
}

std::size_t StreamedRun::TranslatePhraseAt(std::size_t i) {
  // Every phrase has two words at least; the run holds back enough words for
  // the longest, so a last word is the text's last.
  if (!options_.phrases || i + 1 >= words_.size() ||
      !options_.phrases->MayStartHashes(direction_, side_keys_[i % side_keys_.size()].hash,
                                        side_keys_[(i + 1) % side_keys_.size()].hash))
    return 0;
  std::array<WordAhead, PhraseTable::kLongest + 1> ahead;  // and the word after the longest phrase
  std::size_t n = 0;
  for (; n < ahead.size() && i + n < words_.size(); ++n) ahead[n] = Ahead(i + n);
  const std::size_t taken =
      TranslatePhrase(*options_.phrases, direction_, std::span(ahead).first(n), options_.classes.get(), batch_);
  if (taken == 0) return 0;
  if (records_) PlaceInText(batch_.records.back(), i, i + taken);
  pieces_ += taken;
  return taken;
}

std::size_t StreamedRun::TranslatePairOrOne(std::size_t i) {
  if (options_.classes && direction_ == Direction::SpanishToEnglish && i + 2 < words_.size() &&
      MakesCompound(Ahead(i), Ahead(i + 1), Ahead(i + 2), KindOf(i), KindOf(i + 2))) {
    const std::size_t first = batch_.records.size();
    TranslateOne(i);
    TranslateOne(i + 1);
    TranslateOne(i + 2);
    WriteCompound(batch_, first);
    return 3;
  }
  if (options_.classes && i + 1 < words_.size() &&
      StaysBeforeNoun(direction_, Ahead(i), Ahead(i + 1), KindOf(i), KindOf(i + 1))) {
    const std::size_t first = batch_.records.size();
    TranslateOne(i);
    TranslateOne(i + 1);
    AgreeAdjectiveBefore(*options_.classes, batch_, batch_.records[first], batch_.records[first + 1]);
    return 2;
  }
  const std::u32string_view between = options_.classes && i + 1 < words_.size()
                                          ? ChangesPlaces(direction_, Ahead(i), Ahead(i + 1), KindOf(i), KindOf(i + 1))
                                          : std::u32string_view();
  const std::size_t first = batch_.records.size();
  TranslateOne(i);
  if (between.empty()) return 1;
  TranslateOne(i + 1);
  // From English, the noun then takes the first place and its adjective agrees with it.
  RunRecord& left = batch_.records[first];
  RunRecord& right = batch_.records[first + 1];
  if (SwapWords(batch_, left, right, between == U" " ? Separator::Space : Separator::De) &&
      direction_ == Direction::EnglishToSpanish && between == U" ")
    AgreeAdjective(*options_.classes, batch_, left, right);
  return 2;
}

std::size_t StreamedRun::TagWords(bool finishing) {
  word_tags_.resize(words_.size(), -1);
  RunTags::Known known[2];
  const auto keep = [&](std::size_t count) {
    for (std::size_t k = 0; k < count; ++k)
      word_tags_[known[k].word - first_tagged_] = static_cast<std::int8_t>(known[k].kind);
  };
  // Each word's keys a few words ahead of its turn.
  const std::size_t count = words_.size();
  for (std::size_t j = tagged_; j < std::min(count, tagged_ + kTagKeysAhead); ++j)
    tags_->Prepare(Ahead(j), tag_keys_[j % tag_keys_.size()]);
  for (; tagged_ < count; ++tagged_) {
    if (tagged_ + kTagKeysAhead < count)
      tags_->Prepare(Ahead(tagged_ + kTagKeysAhead), tag_keys_[(tagged_ + kTagKeysAhead) % tag_keys_.size()]);
    keep(tags_->Push(first_tagged_ + tagged_, Ahead(tagged_), tag_keys_[tagged_ % tag_keys_.size()],
                     words_[tagged_].sentence_after, known));
  }
  if (finishing) keep(tags_->End(known));
  const std::optional<std::size_t> waiting = tags_->waiting();
  return waiting ? *waiting - first_tagged_ : words_.size();
}

// Each word's class asked once, though it is asked as the first of a pair and as the second.
WordClasses::Kind StreamedRun::KindOf(std::size_t i) {
  if (tags_ && word_tags_[i] >= 0) return static_cast<WordClasses::Kind>(word_tags_[i]);
  std::int8_t& known = kinds_[i % kinds_.size()];
  if (known < 0)
    known = static_cast<std::int8_t>(
        options_.classes->OfKey(direction_, Slot(i).folded, side_keys_[i % side_keys_.size()]));
  return static_cast<WordClasses::Kind>(known);
}

WordAhead StreamedRun::Ahead(std::size_t i) const { return {words_[i].word, words_[i].line_end, words_[i].mark_after}; }

RunRecord& StreamedRun::TranslateOne(std::size_t i) {
  const Finding found = LookUpWord(index_, words_[i].word, words_[i].line_end, batch_, &Slot(i));
  unknown_count_ += found == Finding::Unknown;
  guessed_count_ += found == Finding::Guessed;
  RunRecord& record = batch_.records.back();
  if (records_) PlaceInText(record, i, i + 1);
  ++pieces_;
  return record;
}

// A word's place in the text is that of its core as read, before its inside
// was cleaned (the marks at its edges are views into text_, the core may not be).
void StreamedRun::PlaceInText(const RunRecord& record, std::size_t from, std::size_t to) {
  const RunWord& opening = words_[from].word;
  const RunWord& closing = words_[to - 1].word;
  const std::size_t begin = static_cast<std::size_t>(opening.before.data() - text_.data()) + opening.before.size();
  const std::size_t end = static_cast<std::size_t>(closing.after.data() - text_.data());
  WordRecord* part = batch_.parts(record);
  for (std::uint32_t p = 0; p < record.word.parts_count; ++p, ++part) {
    part->source_begin = source_offset_ + text_base_ + begin - continued_;
    part->source_length = static_cast<std::uint32_t>(end - begin);
  }
}

}  // namespace parlavo
