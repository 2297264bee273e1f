#include "engine/rules/spanish_clitics.h"

#include <cstdint>

#include "engine/rules/rule_text.h"

namespace parlavo {

using rules::Clause;
using rules::Code;
using rules::FoldedCode;
using rules::SameFolded;

namespace {

// The persons a verb form may have, a bit for each person and number.
unsigned PersonBits(Person person, Number number) {
  const unsigned numbers = number == Number::Singular ? 1u : number == Number::Plural ? 2u : 3u;
  switch (person) {
    case Person::First:
      return numbers;
    case Person::Second:
      return numbers << 2;
    case Person::Third:
      return numbers << 4;
    default:
      return numbers | numbers << 2 | numbers << 4;
  }
}

bool IsFinite(VerbTense tense) {
  switch (tense) {
    case VerbTense::Present:
    case VerbTense::Imperfect:
    case VerbTense::Preterite:
    case VerbTense::Future:
    case VerbTense::Conditional:
    case VerbTense::PresentSubjunctive:
    case VerbTense::ImperfectSubjunctive:
      return true;
    default:
      return false;
  }
}

bool HasTense(const WordForms& forms, std::u32string_view typed, VerbTense tense,
              std::vector<WordForms::Analysis>& analyses) {
  forms.Analyses(Language::Spanish, typed, analyses);
  for (const WordForms::Analysis& analysis : analyses)
    if (analysis.features.category == WordCategory::Verb && analysis.features.tense == tense) return true;
  return false;
}

// What the dictionary gives a clitic: a pronoun or an article, never a
// phrase's translation ("lo que" is "what").
bool IsCliticsValue(std::u32string_view value) {
  switch (FoldedCode(value)) {
    case 0:
      return value.empty();
    case Code(U"me"):
    case Code(U"you"):
    case Code(U"it"):
    case Code(U"him"):
    case Code(U"her"):
    case Code(U"us"):
    case Code(U"them"):
    case Code(U"the"):
    case Code(U"itself"):
    case Code(U"himself"):
    case Code(U"herself"):
    case Code(U"yourself"):
    case Code(U"myself"):
      return true;
    default:
      return false;
  }
}

}  // namespace

std::size_t ApplyClitics(const WordClasses& classes, const WordForms& forms, Clause& clause, std::size_t r,
                         std::vector<WordForms::Analysis>& analyses) {
  std::size_t verb = r;
  while (verb < clause.end() && verb - r < 3 && rules::CliticOf(clause.Typed(verb)).found &&
         IsCliticsValue(clause.Value(verb)) && (verb == r || clause.Joined(verb - 1)))
    ++verb;
  if (verb == r) return r + 1;
  if (verb >= clause.end() || !clause.Joined(verb - 1)) return verb;
  // The verb: a finite form, and none of a noun ("la casa").
  forms.Analyses(Language::Spanish, clause.Typed(verb), analyses);
  unsigned persons = 0;
  bool haber = false, estar = false;
  for (const WordForms::Analysis& analysis : analyses) {
    if (analysis.features.category == WordCategory::Noun) return verb;
    if (analysis.features.category != WordCategory::Verb || !IsFinite(analysis.features.tense)) continue;
    persons |= PersonBits(analysis.features.person, analysis.features.number);
    haber |= SameFolded(analysis.lemma, U"haber");
    estar |= SameFolded(analysis.lemma, U"estar");
  }
  if (persons == 0) return verb;
  // What the verb holds: the participle, the gerund, the infinitive after it.
  std::size_t end = verb + 1;
  if (clause.Joined(verb)) {
    const std::u32string_view next = clause.Typed(verb + 1);
    // A participle the forms do not know goes by its ending.
    if ((haber && (HasTense(forms, next, VerbTense::Participle, analyses) || rules::EndsWith(next, U"ado") ||
                   rules::EndsWith(next, U"ido"))) ||
        (estar && HasTense(forms, next, VerbTense::Gerund, analyses)) ||
        (rules::LooksInfinitive(next) && classes.Of(Direction::SpanishToEnglish, next) == WordClasses::Kind::Verb))
      end = verb + 2;
    else if (FoldedCode(next) == Code(U"a") && clause.Joined(verb + 1) &&
             rules::LooksInfinitive(clause.Typed(verb + 2)))
      end = verb + 3;
  }
  bool moved = false;
  for (std::size_t c = r; c < verb; ++c) {
    const rules::Clitic clitic = rules::CliticOf(clause.Typed(c));
    if (clitic.reflexive && (PersonBits(clitic.person, clitic.number) & persons) != 0) {
      clause.Drop(c);
    } else {
      clause.Set(c, clitic.object);
      moved = true;
    }
  }
  if (moved) clause.Rotate(r, verb, end);
  return end;
}

}  // namespace parlavo
