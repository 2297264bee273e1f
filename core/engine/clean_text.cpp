/*
 * Removes punctuation from the text in a single pass, closing the gaps in place. Sentence marks go
 * unless punctuation is kept. A joining mark stays between two letters or digits; elsewhere it
 * goes, though with punctuation kept only the hyphen does. `before` stands for the character ahead
 * of the text.
 */
#include "engine/clean_text.h"

#include "text/letter_case.h"

namespace parlavo {
namespace {

bool IsLetterOrDigit(char32_t c) { return (c >= U'0' && c <= U'9') || IsSmallLetter(c) || IsCapitalLetter(c); }

}  // namespace

void CleanText(std::u32string& text, bool keep_punctuation, char32_t before, RemovedMarks* marks) {
  // One flag per kept character, set when something was removed just before it, and one for the
  // end: "a - b" becomes "a  b" with flags 0 0 1 0 0.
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
      removed = !joins && (!keep_punctuation || c == U'-');
    }
    // In place: a character moves only to where one was removed, after its
    // neighbours were read.
    if (!removed)
      text[kept++] = c;
    else if (marks)
      (*marks)[kept] = 1;
  }
  text.resize(kept);
  if (marks) marks->resize(kept + 1);
}

}  // namespace parlavo
