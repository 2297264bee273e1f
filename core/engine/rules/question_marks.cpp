#include "engine/rules/question_marks.h"

#include <string>

namespace parlavo {

namespace {

bool IsOpening(char32_t c) { return c == U'¿' || c == U'¡'; }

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
  const std::u32string_view closing = batch.records[end - 1].after;
  const char32_t opening = closing.find(U'?') != std::u32string_view::npos   ? U'¿'
                           : closing.find(U'!') != std::u32string_view::npos ? U'¡'
                                                                             : U'\0';
  if (opening == U'\0') return;
  // On the first word written: a word that went writes nothing.
  std::size_t r = first;
  while (r + 1 < end && batch.Value(batch.records[r]).empty()) ++r;
  RunRecord& record = batch.records[r];
  if (record.before.find_first_of(U"¿¡") != std::u32string_view::npos) return;
  std::u32string before(record.before);
  before.push_back(opening);
  batch.SetBefore(record, before);
}

}  // namespace parlavo
