#include "engine/rules/question_marks.h"

#include <string>

#include "text/letter_case.h"

namespace parlavo {

namespace {

bool IsOpening(char32_t c) { return c == U'¿' || c == U'¡'; }

// What may stand before a sentence's first word: quotes and brackets. Other
// marks (":q!", "$?") say the words are a command, not a question.
bool OpensASentence(std::u32string_view before) {
  return before.find_first_not_of(U"\"'([«“‘") == std::u32string_view::npos;
}

constexpr std::u32string_view kClosers = U"\"')]»”’";

}  // namespace

void MarkQuestion(Direction direction, RecordBatch& batch, std::size_t first, std::size_t end) {
  if (first >= end) return;
  if (direction == Direction::SpanishToEnglish) {
    for (std::size_t r = first; r < end; ++r) {
      const std::u32string_view before = batch.records[r].before;
      if (before.find_first_of(U"¿¡") == std::u32string_view::npos) continue;
      std::u32string kept;
      for (const char32_t c : before)
        if (!IsOpening(c)) kept.push_back(c);
      batch.SetBefore(batch.records[r], kept);
    }
    return;
  }
  // A question ends with its mark, or with the mark inside the quotes or
  // brackets it opened with; it begins with a capital, as a sentence does.
  if (!OpensASentence(batch.records[end - 1].before)) return;  // ":packadd!"
  const std::u32string_view closing = batch.records[end - 1].after;
  const std::size_t closed = closing.find_last_not_of(kClosers);
  if (closed == std::u32string_view::npos) return;
  const bool quoted = closed + 1 < closing.size();
  const char32_t opening = closing[closed] == U'?' ? U'¿' : closing[closed] == U'!' ? U'¡' : U'\0';
  if (opening == U'\0') return;
  // On the first word written: a word that went writes nothing.
  std::size_t r = first;
  while (r + 1 < end && batch.Value(batch.records[r]).empty()) ++r;
  RunRecord& record = batch.records[r];
  if (!OpensASentence(record.before) || (quoted && record.before.empty()) || batch.Value(record).empty() ||
      !IsCapitalLetter(batch.Value(record).front()))
    return;
  std::u32string before(record.before);
  before.push_back(opening);
  batch.SetBefore(record, before);
}

}  // namespace parlavo
