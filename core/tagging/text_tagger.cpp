/*
 * Splits a text that arrives in arbitrary pieces into tokens at white space, trims each to its
 * word and pushes that word, with its key, its class and the break before it, into a tag stream. A
 * tag that comes back belongs to the word pushed before, so output runs one word behind and
 * waiting_ holds the word it is for. A line end flushes the last word, as does Finish, which must
 * follow the last piece.
 */
#include "tagging/text_tagger.h"

#include "dictionary/word_key.h"
#include "text/letter_case.h"

namespace parlavo {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsWordCharacter(char32_t c) { return IsDigit(c) || IsCapitalLetter(c) || IsSmallLetter(c); }

}  // namespace

void TextTagger::Mark(char32_t c) {
  const bool ends = c == U'.' || c == U'!' || c == U'?' || c == U':' || c == U'…';
  // A sentence end wins over a pause already noted and is not lowered again: both ",." and ".,"
  // give Sentence.
  if (ends)
    marks_ = Break::Sentence;
  else if (marks_ == Break::None)
    marks_ = Break::Pause;
}

void TextTagger::Token(std::u32string_view token, std::vector<TaggedWord>& out) {
  std::size_t begin = 0, end = token.size();
  while (begin < end && !IsWordCharacter(token[begin])) Mark(token[begin++]);
  while (end > begin && !IsWordCharacter(token[end - 1])) --end;
  if (begin < end) {
    const std::u32string_view word = token.substr(begin, end - begin);
    TaggerKeyOf(word, key_);
    TaggerWord input;
    input.key = key_;
    input.side = SideKeyOf(key_);
    if (classes_) {
      FoldToKeyBytes(word, folded_);
      input.kind = classes_->OfKey(from_, folded_);
    }
    input.capital = IsCapitalLetter(word.front());
    for (const char32_t c : word) input.digit = input.digit || IsDigit(c);
    input.before = marks_;
    if (const std::optional<Tag> tag = stream_.Push(input)) out.push_back({waiting_, *tag});
    waiting_.assign(word);
    marks_ = Break::None;
  }
  // These marks follow the word, so they are noted after the reset above and become the next
  // word's break. For a token of marks alone, such as "--", the first loop has noted them and this
  // one has nothing left.
  for (std::size_t i = end; i < token.size(); ++i) Mark(token[i]);
}

void TextTagger::EndLine(std::vector<TaggedWord>& out) {
  if (const std::optional<Tag> tag = stream_.EndLine(marks_ == Break::None ? Break::Line : marks_))
    out.push_back({waiting_, *tag});
  marks_ = Break::None;
}

void TextTagger::Feed(std::u32string_view piece, std::vector<TaggedWord>& out) {
  std::size_t at = 0;
  while (at < piece.size()) {
    if (IsSpace(piece[at])) {
      if (!partial_.empty()) {
        Token(partial_, out);
        partial_.clear();
      }
      if (piece[at] == U'\n') EndLine(out);
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < piece.size() && !IsSpace(piece[end])) ++end;
    if (end == piece.size() || !partial_.empty()) {
      partial_.append(piece.substr(at, end - at));  // the next piece may go on with it
    } else {
      Token(piece.substr(at, end - at), out);
    }
    at = end;
  }
}

void TextTagger::Finish(std::vector<TaggedWord>& out) {
  if (!partial_.empty()) {
    Token(partial_, out);
    partial_.clear();
  }
  EndLine(out);
}

}  // namespace parlavo
