#include "engine/words/clean_text.h"

#include <algorithm>

#include "text/letter_case.h"

namespace parlavo {
namespace {

bool IsLetterOrDigit(char32_t c) { return (c >= U'0' && c <= U'9') || IsSmallLetter(c) || IsCapitalLetter(c); }

// With kept punctuation, whether the . or , at text[i], which joins nothing
// as written, stands between two letters or digits once the hyphens beside
// it are gone ("x.-la" is read "x.la"): it is inside a word then, and goes
// as it goes without the option. Only hyphens go on that route, and a
// hyphen after a mark always goes; `kept` characters of the cleaned text
// are written, the last of them (or `before`) is the one it follows.
bool JoinsOnceHyphensGo(const std::u32string& text, std::size_t i, std::size_t kept, char32_t before) {
  if (!(i > 0 && text[i - 1] == U'-') && !(i + 1 < text.size() && text[i + 1] == U'-')) return false;
  std::size_t next = i + 1;
  while (next < text.size() && text[next] == U'-') ++next;
  return IsLetterOrDigit(kept > 0 ? text[kept - 1] : before) && next < text.size() && IsLetterOrDigit(text[next]);
}

}  // namespace

void CleanText(std::u32string& text, bool keep_punctuation, char32_t before, RemovedMarks* marks) {
  if (marks) marks->assign(text.size() + 1, 0);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    bool removed = false;
    if (IsSentenceMark(c)) {
      removed = !keep_punctuation;
    } else if (IsJoiningMark(c)) {
      const char32_t previous = i > 0 ? text[i - 1] : before;
      const char32_t next = i + 1 < text.size() ? text[i + 1] : U'\0';
      const bool joins = IsLetterOrDigit(previous) && IsLetterOrDigit(next);
      removed = !joins && (!keep_punctuation || c == U'-' || JoinsOnceHyphensGo(text, i, kept, before));
    }
    // In place: a character moves only to where one was removed, after its
    // neighbours were read.
    if (!removed)
      text[kept++] = c;
    else if (marks)
      (*marks)[kept] = std::max((*marks)[kept], c == U'.' || c == U'!' || c == U'?' ? kSentenceEnd : kRemoved);
  }
  text.resize(kept);
  if (marks) marks->resize(kept + 1);
}

}  // namespace parlavo
