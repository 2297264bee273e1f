/*
 * Walks the records from `first` to `end` once and offers each word to the verb rules in a fixed
 * order. A rule that takes several words moves the walk past them; otherwise it goes on by one
 * record. The rules share one buffer of readings, so none can count on what an earlier one left
 * there.
 */
#include "engine/rules/spanish_verb_phrases.h"

#include <vector>

#include "engine/rules/gustar_verbs.h"
#include "engine/rules/haber_tener_hacer.h"
#include "engine/rules/spanish_clause.h"
#include "engine/rules/spanish_clitics.h"
#include "engine/rules/spanish_ser.h"

namespace parlavo {

void ApplySpanishVerbPhrases(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end) {
  if (!options.classes) return;
  thread_local std::vector<WordForms::Analysis> analyses;
  rules::Clause clause(batch, first, end);
  for (std::size_t r = first; r < end;) {
    const std::u32string_view typed = clause.Typed(r);
    // An empty word or one that begins outside ASCII gives 0, which matches no letter below and is
    // passed over.
    const char32_t initial = typed.empty() || typed[0] >= 128 ? 0 : typed[0] | 0x20;
    if (initial != U'h' && initial != U't' && initial != U'm' && initial != U'n' && initial != U'l' &&
        initial != U'o' && initial != U's' && initial != U'e' && initial != U'f') {
      ++r;
      continue;
    }
    if (MayBeThereIs(typed)) {
      ApplyThereIs(*options.classes, options.forms.get(), clause, r, analyses);
      ++r;
      continue;
    }
    // The rule above takes the forms as a pointer; those below take a reference, so without forms
    // the walk stops here for this word.
    if (!options.forms) {
      ++r;
      continue;
    }
    if (typed.size() == 2 && (typed[0] | 0x20) == U's' && (typed[1] | 0x20) == U'e') {
      // The passive is tried before the clitics; where it gives back `r`, the same "se" goes on to
      // them.
      if (const std::size_t next = ApplyPassiveSe(*options.classes, *options.forms, clause, r, analyses); next != r) {
        r = next;
        continue;
      }
    }
    if (typed.size() <= 3 && rules::CliticOf(typed).found) {
      if (ApplyLiking(*options.classes, *options.forms, clause, r, analyses)) {
        r += 2;
        continue;
      }
      r = ApplyClitics(*options.classes, *options.forms, clause, r, analyses);
      continue;
    }
    if (initial == U'h' || initial == U't') ApplyTenerHacer(*options.forms, clause, r, analyses);
    if (MayBeSer(typed)) ApplySerNoun(*options.classes, *options.forms, clause, r, analyses);
    ++r;
  }
}

}  // namespace parlavo
