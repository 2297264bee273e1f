#pragma once

// The rules a run asks once a unit's records are made (a word, a pair, a
// phrase, an article and what follows it), and what they carry from one
// unit to the next: a capital or a tense a little word left, a subject
// that went, whether a mark was removed, what the last word opens. Every
// run asks them alike, so they live once here.
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "engine/rules/little_words.h"
#include "engine/rules/record_rule.h"
#include "engine/rules/spanish_verbs.h"
#include "engine/rules/subjects.h"
#include "engine/rules/tenses.h"
#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

class UnitRules {
 public:
  // Set by the little words while a unit is made, for the units after it.
  bool capital_next = false;       // a word that went had a capital: what follows takes it
  Tense tense_next = Tense::None;  // a "will" that went: what follows takes its tense
  Subject subject_next;            // a subject that went: the verb that follows takes its person

  Opening opening() const { return opening_; }

  // A unit begins: it takes what the units before left it.
  void Begin() {
    capital_ = std::exchange(capital_next, false);
    tense_ = std::exchange(tense_next, Tense::None);
    subject_ = std::exchange(subject_next, {});
  }
  // It waits for the words that follow it: what it took goes back.
  void Undo() {
    capital_next = capital_;
    tense_next = tense_;
    subject_next = subject_;
  }
  // Its records, from `first` on, are made. `typed` is its word where it
  // is one word; `last` its last word; `kind` gives the class of its word
  // in context, asked only where a rule needs it.
  template <typename KindOfTyped>
  void After(const RunOptions& options, Direction direction, RecordBatch& batch, std::size_t first,
             std::u32string_view typed, const WordAhead& last, KindOfTyped kind) {
    const bool mark_before = std::exchange(mark_before_, last.mark_after);
    // "will" gave its tense to the verb after it.
    if (tense_ != Tense::None && !ApplyTense(*options.classes, tense_, typed, batch, first)) tense_next = tense_;
    const bool verb_forms = !typed.empty() && options.forms && direction == Direction::EnglishToSpanish && !mark_before;
    // "I" gave its person to the verb after it; else a noun before a verb gives its own.
    const bool verb = verb_forms && !subject_.applies() && kind() == WordClasses::Kind::Verb;
    if (const Subject by = verb ? NounSubjectBefore(*options.classes, batch, first) : subject_;
        by.applies() && options.forms)
      if (const Subject waits = ApplySubject(*options.forms, *options.classes, by, tense_, typed, batch, first);
          waits.applies())
        subject_next = waits;
    if (verb_forms && MayBeGerund(typed)) ApplyProgressive(*options.forms, *options.classes, typed, batch, first);
    if (capital_ && !CapitalizeFrom(batch, first)) capital_next = true;
    if (options.forms && options.classes && direction == Direction::SpanishToEnglish) {
      if (!typed.empty() && batch.records.size() == first + 1 && MayTakePerson(typed, kind(), opening_))
        ApplyPerson(*options.forms, opening_, typed, batch, analyses_);
      opening_ = OpeningAfter(last, opening_);
    }
    for (const auto& rule : options.rules) rule->Apply(batch, first);
  }

 private:
  bool capital_ = false;
  Tense tense_ = Tense::None;
  Subject subject_;
  bool mark_before_ = false;                   // a mark was removed after the last unit
  Opening opening_ = Opening::AfterMark;       // what the last unit's last word opens (rules/subjects.h)
  std::vector<WordForms::Analysis> analyses_;  // the word forms' scratch
};

}  // namespace parlavo
