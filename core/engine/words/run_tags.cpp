#include "engine/words/run_tags.h"

#include "dictionary/word_hash.h"
#include "dictionary/word_key.h"
#include "text/letter_case.h"

namespace parlavo {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsWordCharacter(char32_t c) { return IsDigit(c) || IsCapitalLetter(c) || IsSmallLetter(c); }

}  // namespace

RunTags::Known RunTags::Chosen(Tag tag) const { return {*waiting_, KindOf(tag)}; }

// As the tagged prose was read: ". ! ? : …" end a sentence, any other mark pauses.
void RunTags::Marks(std::u32string_view marks) {
  for (const char32_t c : marks) {
    if (c == U'.' || c == U'!' || c == U'?' || c == U':' || c == U'…')
      marks_ = Break::Sentence;
    else if (c != U'\r' && marks_ == Break::None)
      marks_ = Break::Pause;
  }
}

std::size_t RunTags::Push(std::size_t number, const WordAhead& word, bool sentence_after, Known (&known)[2]) {
  std::size_t count = 0;
  const std::u32string_view core = word.word.core;
  std::size_t begin = 0, end = core.size();
  while (begin < end && !IsWordCharacter(core[begin])) ++begin;
  while (end > begin && !IsWordCharacter(core[end - 1])) --end;
  Marks(word.word.before);
  Marks(core.substr(0, begin));
  if (begin < end) {
    const std::u32string_view letters = core.substr(begin, end - begin);
    TaggerKeyOf(letters, key_);
    FoldToKeyBytes(letters, folded_);
    TaggerWord input;
    input.key = key_;
    input.side = SideKeyOf(key_);
    input.kind = classes_.OfKey(from_, folded_);
    input.capital = IsCapitalLetter(letters.front());
    for (const char32_t c : letters) input.digit = input.digit || IsDigit(c);
    input.before = marks_;
    if (const std::optional<Tag> tag = stream_.Push(input); tag && waiting_) known[count++] = Chosen(*tag);
    waiting_ = number;
    marks_ = Break::None;
  }
  Marks(core.substr(end));
  Marks(word.word.after);
  if (sentence_after)
    marks_ = Break::Sentence;
  else if (word.mark_after && marks_ == Break::None)
    marks_ = Break::Pause;
  if (word.line_end) {
    if (const std::optional<Tag> tag = stream_.EndLine(marks_ == Break::None ? Break::Line : marks_);
        tag && waiting_)
      known[count++] = Chosen(*tag);
    waiting_.reset();
    marks_ = Break::None;
  }
  return count;
}

std::size_t RunTags::End(Known (&known)[2]) {
  std::size_t count = 0;
  if (const std::optional<Tag> tag = stream_.EndLine(marks_ == Break::None ? Break::Line : marks_); tag && waiting_)
    known[count++] = Chosen(*tag);
  waiting_.reset();
  marks_ = Break::None;
  return count;
}

}  // namespace parlavo
