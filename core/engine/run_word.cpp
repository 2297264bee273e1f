/*
 * Appends one split word to the output: its leading marks, the translation of its core, its
 * trailing marks, then a separator.
 */
#include "engine/run_word.h"

namespace parlavo {

Finding TranslateWord(const DirectionIndex& index, const RunWord& parts, bool line_end, std::u32string& output,
                      const PreparedWord* prepared, LineBreaks breaks, const RecordSink* sink) {
  output.append(parts.before);
  // An empty core skips the lookup and reports Found, yet its marks and separator are still
  // written; the sink is passed only with a prepared word.
  const Finding found = parts.core.empty() ? Finding::Found
                        : prepared         ? AppendLookup(index, parts.core, *prepared, output, sink)
                                           : AppendLookup(index, parts.core, output);
  output.append(parts.after);
  AppendSeparator(line_end, breaks, output);
  return found;
}

}  // namespace parlavo
