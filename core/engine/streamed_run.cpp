#include "engine/streamed_run.h"

#include "engine/clean_text.h"
#include "engine/translation_run.h"
#include "engine/word_shape.h"

namespace parlavo {

void StreamedRun::Feed(std::u32string_view piece, std::u32string& output) {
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
  CleanText(cleaned_, options_.keep_punctuation, before_);
  before_ = last;
  words_.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < cleaned_.size(); ++i) {
    const char32_t c = cleaned_[i];
    if (!EndsAWord(c, position_ + i)) continue;
    std::u32string_view word(cleaned_.data() + start, i - start);
    if (words_.empty() && !pending_.empty()) {  // the word the last piece cut
      pending_.append(word);
      word = pending_;
    }
    words_.push_back({word, c == U'\n', SplitWord(LookedUpWord(word, c == U'\n'), options_.keep_punctuation).core});
    start = i + 1;
  }
  TranslateWords(output);
  if (!words_.empty()) pending_.clear();
  pending_.append(cleaned_, start);
  position_ += cleaned_.size();
}

void StreamedRun::Finish(std::u32string& output) { Feed(TranslationRun::kPadding, output); }

void StreamedRun::TranslateWords(std::u32string& output) {
  const std::size_t count = words_.size();
  const auto slot = [&](std::size_t i) -> PreparedWord& { return prepared_[i % prepared_.size()]; };
  const auto prepare = [&](std::size_t i) {
    index_.Prepare(words_[i].core, slot(i));
    index_.PrefetchEntries(slot(i));
  };
  for (std::size_t i = 0; i < std::min(count, kPrepareAhead); ++i) prepare(i);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kPrepareAhead < count) prepare(i + kPrepareAhead);
    if (i + kKeysAhead < count) index_.PrefetchKeys(slot(i + kKeysAhead));
    if (TranslateWord(index_, words_[i].word, words_[i].line_end, output, options_, &slot(i), breaks_))
      ++unknown_count_;
    ++pieces_;
  }
}

}  // namespace parlavo
