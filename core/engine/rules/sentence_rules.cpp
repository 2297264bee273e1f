#include "engine/rules/sentence_rules.h"

#include "engine/rules/question_marks.h"
#include "engine/rules/senses.h"

namespace parlavo {

bool EndsSentence(const RunRecord& record, bool mark_ended) {
  if (record.line_end || mark_ended) return true;
  for (const char32_t c : record.after)
    if (c == U'.' || c == U'?' || c == U'!') return true;
  return false;
}

void ApplySentenceRules(const RunOptions& options, Direction direction, RecordBatch& batch, std::size_t first,
                        std::size_t end) {
  if (options.keep_punctuation) MarkQuestion(direction, batch, first, end);
  ChooseSenses(options, direction, batch, first, end);
}

}  // namespace parlavo
