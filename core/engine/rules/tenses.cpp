/*
 * Puts the first word of a unit's translation into the tense a little word left for it: the word
 * is made an infinitive if need be, and that infinitive is the key to its future or conditional
 * form. Each rewrite stores the value anew, so the value is read from the batch again after every
 * change.
 */
#include "engine/rules/tenses.h"

#include <algorithm>

#include "engine/rules/rule_text.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::InCaseOf;
using rules::LooksInfinitive;
using rules::WordEnd;

bool ApplyTense(const WordClasses& classes, Tense tense, std::u32string_view typed, RecordBatch& batch,
                std::size_t first) {
  const auto is_letter = [](char32_t c) { return IsSmallLetter(c) || IsCapitalLetter(c); };
  std::size_t r = first, begin = 0;
  for (; r < batch.records.size(); ++r) {
    const std::u32string_view value = batch.Value(batch.records[r]);
    begin = static_cast<std::size_t>(std::find_if(value.begin(), value.end(), is_letter) - value.begin());
    if (begin < value.size()) break;
  }
  if (r == batch.records.size()) return false;
  RunRecord& record = batch.records[r];
  std::size_t end = WordEnd(batch.Value(record), begin);
  if (!typed.empty() && !LooksInfinitive(batch.Value(record).substr(begin, end - begin)))
    if (const auto infinitive = classes.SpanishInfinitive(typed)) {
      const std::u32string written = InCaseOf(*infinitive, batch.Value(record).substr(begin, end - begin));
      batch.ReplaceInValue(record, begin, end, written);
      // The infinitive may differ in length from the form it replaces, and the lookup and
      // replacement below need the new end.
      end = begin + written.size();
    }
  if (tense == Tense::Infinitive) return true;
  const auto forms = classes.SpanishVerb(batch.Value(record).substr(begin, end - begin));
  // A word without known forms stays as it is but still uses up the tense: on false,
  // UnitRules::After would pass it to the next unit.
  if (!forms) return true;
  std::u32string form(tense == Tense::Future ? forms->future : forms->conditional);
  if (IsCapitalLetter(batch.Value(record)[begin])) form[0] = Cp1252Capital(form[0]);
  batch.ReplaceInValue(record, begin, end, form);
  return true;
}

}  // namespace parlavo
