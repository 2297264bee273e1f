/*
 * Turns one split word into a record of the batch, opened with its edges and core, its value
 * filled in by the lookup cascade.
 */
#include "engine/words/run_word.h"

namespace parlavo {

Finding LookUpWord(const DirectionIndex& index, const RunWord& parts, bool line_end, RecordBatch& batch,
                   const PreparedWord* prepared) {
  RunRecord& record = batch.Begin(parts.before, parts.after, line_end, parts.core);
  if (parts.tab_after) record.separator = Separator::Tab;
  // An empty core skips the lookup, so a lone bracket is not reported unknown.
  const Finding found = parts.core.empty() ? Finding::Found
                        : prepared         ? AppendLookup(index, parts.core, *prepared, batch.values(), batch.sink())
                                           : AppendLookup(index, parts.core, batch.values());
  batch.End(record);
  return found;
}

}  // namespace parlavo
