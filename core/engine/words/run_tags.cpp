/*
 * Feeds a run's words to the tag stream and hands back a word's class once its tag is settled.
 * Prepare only fills keys, so it can run ahead; Push then takes the words in text order with those
 * same keys, and End closes the text. Tags come one word late: waiting_ remembers whose tag is
 * due, and marks_ gathers the marks since the last letters.
 */
#include "engine/words/run_tags.h"

#include "dictionary/word_hash.h"
#include "dictionary/word_key.h"
#include "text/letter_case.h"

namespace parlavo {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsWordCharacter(char32_t c) { return IsDigit(c) || IsCapitalLetter(c) || IsSmallLetter(c); }

}  // namespace

// Reads waiting_, so it must run while that is set and before it moves on to the next word.
RunTags::Known RunTags::Chosen(Tag tag) const { return {*waiting_, KindOf(tag)}; }

// As the tagged prose was read: ". ! ? : …" end a sentence, any other mark pauses.
void RunTags::Marks(std::u32string_view marks) {
  for (const char32_t c : marks) {
    // A break only grows here: in ".," the comma leaves Sentence standing. A carriage return
    // counts as no mark.
    if (c == U'.' || c == U'!' || c == U'?' || c == U':' || c == U'…')
      marks_ = Break::Sentence;
    else if (c != U'\r' && marks_ == Break::None)
      marks_ = Break::Pause;
  }
}

void RunTags::Prepare(const WordAhead& word, Keys& keys) const {
  const std::u32string_view core = word.word.core;
  keys.begin = 0;
  keys.end = core.size();
  while (keys.begin < keys.end && !IsWordCharacter(core[keys.begin])) ++keys.begin;
  while (keys.end > keys.begin && !IsWordCharacter(core[keys.end - 1])) --keys.end;
  // The key strings may still hold an earlier word's bytes here, so Push tests begin < end before
  // it reads them.
  if (keys.begin == keys.end) return;
  const std::u32string_view letters = core.substr(keys.begin, keys.end - keys.begin);
  TaggerKeyOf(letters, keys.key);
  FoldToKeyBytes(letters, keys.folded);
  keys.side = SideKeyOf(keys.key);
  keys.folded_side = SideKeyOf(keys.folded);
  tagger_.Prefetch(from_, keys.side.hash);
  classes_.Prefetch(from_, keys.folded_side.hash);
}

std::size_t RunTags::Push(std::size_t number, const WordAhead& word, const Keys& keys, bool sentence_after,
                          Known (&known)[2]) {
  std::size_t count = 0;
  const std::u32string_view core = word.word.core;
  const std::size_t begin = keys.begin, end = keys.end;
  Marks(word.word.before);
  Marks(core.substr(0, begin));
  if (begin < end) {
    const std::u32string_view letters = core.substr(begin, end - begin);
    TaggerWord input;
    input.key = keys.key;
    input.side = keys.side;
    input.kind = classes_.OfKey(from_, keys.folded, keys.folded_side);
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
    // This is why `known` has two places: when "roja" ends the line "casa roja", its push settles
    // "casa" and this call settles "roja", so count is 2. A mark at the end outranks the line
    // break.
    if (const std::optional<Tag> tag = stream_.EndLine(marks_ == Break::None ? Break::Line : marks_); tag && waiting_)
      known[count++] = Chosen(*tag);
    waiting_.reset();
    marks_ = Break::None;
  }
  return count;
}

// Gives 0 when the last word already ended its line, since nothing waits then.
std::size_t RunTags::End(Known (&known)[2]) {
  std::size_t count = 0;
  if (const std::optional<Tag> tag = stream_.EndLine(marks_ == Break::None ? Break::Line : marks_); tag && waiting_)
    known[count++] = Chosen(*tag);
  waiting_.reset();
  marks_ = Break::None;
  return count;
}

}  // namespace parlavo
