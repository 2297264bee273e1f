#include "engine/streamed_run.h"

#include "engine/clean_text.h"
#include "engine/translation_run.h"

namespace parlavo {

void StreamedRun::Feed(std::u32string_view piece, std::u32string& output) {
  cleaned_.assign(piece);
  CleanText(cleaned_);
  std::size_t start = 0;
  for (std::size_t i = 0; i < cleaned_.size(); ++i) {
    const char32_t c = cleaned_[i];
    if (!EndsAWord(c, position_ + i)) continue;
    const std::u32string_view end_of_word(cleaned_.data() + start, i - start);
    if (pending_.empty()) {
      Word(end_of_word, c == U'\n', output);
    } else {
      pending_.append(end_of_word);
      Word(pending_, c == U'\n', output);
      pending_.clear();
    }
    start = i + 1;
  }
  pending_.append(cleaned_, start);
  position_ += cleaned_.size();
}

void StreamedRun::Finish(std::u32string& output) { Feed(TranslationRun::kPadding, output); }

void StreamedRun::Word(std::u32string_view word, bool line_end, std::u32string& output) {
  if (TranslateWord(dictionary_, word, line_end, direction_, output)) ++unknown_count_;
  ++pieces_;
}

}  // namespace parlavo
