#pragma once

// A rule of grammar of a caller's own, over records: a run applies it after
// its own rules to each unit (a word, a pair, a phrase, an article and what
// follows it) before the writer writes it.
#include <cstddef>

#include "engine/run_record.h"

namespace parlavo {

class RecordRule {
 public:
  virtual ~RecordRule() = default;
  // The unit's records are batch.records[first, end); the record before
  // `first`, where there is one, is the word before it, which the rule may
  // still change (its separator, its translation). It reads the records'
  // marks, typed words and translations and may rewrite, reorder (their
  // `word`s) or drop them (an empty translation, Separator::None), never
  // across a record whose `line_end` is set.
  virtual void Apply(RecordBatch& batch, std::size_t first) const = 0;
};

}  // namespace parlavo
