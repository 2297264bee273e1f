/*
 * Translates a text one word at a time, each call resuming where the last one stopped. Start comes
 * first: it clears the state, then pads and cleans the text. Each step finds the next separator,
 * has the word before it looked up and appended to the output, and moves the position past both,
 * until the text is used up.
 */
#include "engine/translation_run.h"

#include "engine/clean_text.h"
#include "engine/word_shape.h"

namespace parlavo {

bool TranslateWord(const DirectionIndex& index, std::u32string_view word, bool line_end, std::u32string& output,
                   const RunOptions& options, const PreparedWord* prepared, LineBreaks breaks) {
  const RunWord parts = SplitWord(LookedUpWord(word, line_end), options.keep_punctuation);
  output.append(parts.before);
  // A word with nothing left between its edge marks is not looked up and does not count as
  // unknown.
  const bool unknown = !parts.core.empty() && (prepared ? AppendLookup(index, parts.core, *prepared, output)
                                                        : AppendLookup(index, parts.core, output));
  output.append(parts.after);
  output.append(!line_end ? U" " : breaks == LineBreaks::CrLf ? U"\r\n" : U"\n");
  return unknown;
}

std::size_t RunLength(std::u16string_view text) {
  // For example a, line feed, b: 3 for the padding, then 1 + 2 + 1, gives 7.
  std::size_t length = TranslationRun::kPadding.size();
  for (const char16_t c : text)
    if (c < 0xDC00 || c > 0xDFFF) length += c == u'\n' ? 2 : 1;  // the second half of a pair adds nothing
  return length;
}

void TranslationRun::Reset() { *this = TranslationRun(); }

void TranslationRun::Start(std::u32string_view source, Direction direction, const RunOptions& options) {
  Reset();
  direction_ = direction;
  options_ = options;
  text_.reserve(source.size() + kPadding.size());
  text_.append(source);
  text_.append(kPadding);
  CleanText(text_, options.keep_punctuation);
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
  if (TranslateWord(dictionary.Index(direction_), std::u32string_view(text_.data() + position_, consumed), line_end,
                    output_, options_))
    ++unknown_count_;

  // The separator counts too: "hola", padded to 7 characters, takes three pieces, ending at 5, 6
  // and 7; the last two are empty words.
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
