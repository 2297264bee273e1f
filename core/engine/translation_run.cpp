#include "engine/translation_run.h"

#include "engine/clean_text.h"

namespace parlavo {

bool TranslateWord(const Dictionary& dictionary, std::u32string_view word, bool line_end, Direction direction,
                   std::u32string& output, const PreparedWord* prepared) {
  word = LookedUpWord(word, line_end);
  const bool unknown = !word.empty() && (prepared ? AppendLookup(dictionary, word, *prepared, direction, output)
                                                  : AppendLookup(dictionary, word, direction, output));
  output.append(line_end ? U"\r\n" : U" ");
  return unknown;
}

void TranslationRun::Reset() { *this = TranslationRun(); }

void TranslationRun::Start(std::u32string_view source, Direction direction) {
  Reset();
  direction_ = direction;
  text_.reserve(source.size() + kPadding.size());
  text_.append(source);
  text_.append(kPadding);
  CleanText(text_);
  output_.reserve(text_.size() + text_.size() / 4);
}

bool TranslationRun::TranslateNextWord(const Dictionary& dictionary) {
  if (complete_) return true;
  std::size_t end = position_;
  while (end < text_.size() && !EndsAWord(text_[end], end)) ++end;
  if (end >= text_.size()) {  // cannot happen with the padding; end the run rather than read past it
    complete_ = true;
    return true;
  }
  const bool line_end = text_[end] == U'\n';
  const std::size_t consumed = end - position_;
  if (TranslateWord(dictionary, std::u32string_view(text_.data() + position_, consumed), line_end, direction_, output_))
    ++unknown_count_;

  chars_done_ += consumed + 1;
  ++pieces_;
  position_ = end + 1;
  complete_ = chars_done_ >= text_.size();
  return complete_;
}

void TranslationRun::TranslateAll(const Dictionary& dictionary,
                                  const std::function<void(std::size_t, std::size_t)>& progress) {
  while (!complete_) {
    TranslateNextWord(dictionary);
    if (progress) progress(chars_done_, text_.size());
  }
}

}  // namespace parlavo
