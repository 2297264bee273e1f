#pragma once

// A word of a run, as both runs take it: where it ends, how it is split,
// and its translation alone (the lookup cascade) into a record, with its
// edges and separator for the writer; the rules above single words
// (rules/) then change the records.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/direction_index.h"
#include "dictionary/prepared_word.h"
#include "engine/run_options.h"
#include "engine/run_record.h"
#include "engine/word_record.h"
#include "engine/words/clean_text.h"
#include "engine/words/lookup.h"
#include "engine/words/word_scratch.h"
#include "engine/words/word_shape.h"

namespace parlavo {

// The rules of a run, shared by the whole-text run and the streamed one.
// A word ends at a space or a line feed; a line feed in first place of the
// (cleaned) text belongs to the first word.
inline bool EndsAWord(char32_t c, std::size_t position_in_text) {
  return c == U' ' || c == U'\t' || (c == U'\n' && position_in_text != 0);
}
// The word a piece looks up: at a line's end, without the CR of a CR LF.
inline std::u32string_view LookedUpWord(std::u32string_view word, bool line_end) {
  if (line_end && !word.empty() && word.back() == U'\r') word.remove_suffix(1);
  return word;
}

// A word of a run, split once: the marks at its edges set aside (SplitWord)
// from what is looked up; at a line's end without the CR of a CR LF. Kept
// punctuation stays at a word's edges only: marks inside it go as they go
// without the option ("ho?la" is "hola"), so the figures are the same.
inline RunWord SplitRunWord(std::u32string_view word, bool line_end, const RunOptions& options, WordScratch& scratch) {
  RunWord split = SplitWord(LookedUpWord(word, line_end), options.keep_punctuation);
  // A CR before a line's last kept mark (a quote, a bracket, and with the
  // option a comma) is the line break's, as it is where the mark goes
  // ("casa\r,\n", "casa\r»\n"): the same word is looked up.
  if (line_end && !split.after.empty() && !split.core.empty() && split.core.back() == U'\r')
    split.core.remove_suffix(1);
  if (options.keep_punctuation &&
      std::any_of(split.core.begin(), split.core.end(), [](char32_t c) { return IsKeptPunctuation(c); })) {
    std::u32string core(split.core);
    CleanText(core);
    split.core = scratch.Keep(std::move(core));
  }
  return split;
}

// Looks one word up into a new record of `batch`: its translation alone,
// the marks at its edges and its separator (a line break after a line's last
// word; else a space) beside it. Returns how the word was found (an empty
// one: found). A run that prepares its words ahead passes the prepared one.
Finding LookUpWord(const DirectionIndex& index, const RunWord& word, bool line_end, RecordBatch& batch,
                   const PreparedWord* prepared = nullptr);

// A word ahead of a run, with what the rules above single words must know of it.
struct WordAhead {
  RunWord word;  // split
  bool line_end = false;
  bool mark_after = false;  // a mark was removed between it and the next word
};

}  // namespace parlavo
