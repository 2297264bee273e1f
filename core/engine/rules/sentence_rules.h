#pragma once

// The rules that need a whole sentence: a question's opening mark, a verb
// that takes its person from a subject after it, a word whose sense the
// sentence decides. A run holds a sentence's records until its last unit
// is made and its unit rules are done, asks these once over them, and only
// then writes them.
#include <cstddef>

#include "dictionary/direction.h"
#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

// A sentence ends after a . ? ! (removed, or kept at the word's end), at a
// line's end, or after this many records, so that a run holds a bounded
// number of records whatever the text.
inline constexpr std::size_t kLongestSentence = 64;

// Whether the sentence ends after `record`, the last of a unit; `mark_ended`:
// the mark removed after it ended a sentence.
bool EndsSentence(const RunRecord& record, bool mark_ended);

// Whether a run asks the sentence rules: they need the word classes, as
// every rule above single words does.
inline bool HasSentenceRules(const RunOptions& options) { return options.classes != nullptr; }

// The sentence's records are batch.records[first, end); the rules read and
// change only those.
void ApplySentenceRules(const RunOptions& options, Direction direction, RecordBatch& batch, std::size_t first,
                        std::size_t end);

// Where a run stands in its current sentence: the record it began at.
// Records before it are done with the sentence rules and may be written.
class OpenSentence {
 public:
  std::size_t first() const { return first_; }
  // A unit's records are made, its last word `mark_ended` as EndsSentence
  // asks: where that ends the sentence, its rules run over it.
  void AfterUnit(const RunOptions& options, Direction direction, RecordBatch& batch, bool mark_ended) {
    if (batch.records.size() <= first_) return;
    if (!HasSentenceRules(options)) {
      first_ = batch.records.size();
      return;
    }
    if (EndsSentence(batch.records.back(), mark_ended) || batch.records.size() - first_ >= kLongestSentence)
      Close(options, direction, batch);
  }
  // The text ends: so does its sentence.
  void Close(const RunOptions& options, Direction direction, RecordBatch& batch) {
    if (batch.records.size() > first_ && HasSentenceRules(options))
      ApplySentenceRules(options, direction, batch, first_, batch.records.size());
    first_ = batch.records.size();
  }
  // The batch's first `count` records were written and dropped.
  void Dropped(std::size_t count) { first_ -= count; }

 private:
  std::size_t first_ = 0;
};

}  // namespace parlavo
