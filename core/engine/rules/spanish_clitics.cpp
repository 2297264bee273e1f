#include "engine/rules/spanish_clitics.h"

#include <cstdint>
#include <optional>
#include <string>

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

bool IsPreposition(std::uint64_t code) {
  switch (code) {
    case Code(U"de"):
    case Code(U"en"):
    case Code(U"a"):
    case Code(U"para"):
    case Code(U"por"):
    case Code(U"con"):
    case Code(U"sin"):
    case Code(U"sobre"):
    case Code(U"entre"):
    case Code(U"desde"):
    case Code(U"hasta"):
      return true;
    default:
      return false;
  }
}

// The verbs whose infinitive takes the clitics before them ("te puedo
// ayudar" is "I can help you"); after another verb they are its own ("le
// permitirá acceder" is "will allow him to enter").
bool LendsItsClitics(std::u32string_view lemma) {
  for (const std::u32string_view verb :
       {U"poder", U"querer", U"deber", U"saber", U"soler", U"necesitar", U"desear", U"preferir", U"intentar"})
    if (SameFolded(lemma, verb)) return true;
  return false;
}

// What may stand before a "se" that opens its clause: an adverb of place or
// time, a conjunction.
bool OpensBeforeSe(std::uint64_t code) {
  switch (code) {
    case Code(U"ya"):
    case Code(U"hoy"):
    case Code(U"ahora"):
    case Code(U"siempre"):
    case Code(U"y"):
    case Code(U"pero"):
    case Code(U"que"):
    case Code(U"donde"):
    case Code(U"cuando"):
      return true;
    default:
      return false;
  }
}

bool IsDeterminer(std::uint64_t code) {
  switch (code) {
    case Code(U"el"):
    case Code(U"la"):
    case Code(U"los"):
    case Code(U"las"):
    case Code(U"un"):
    case Code(U"una"):
    case Code(U"unos"):
    case Code(U"unas"):
    case Code(U"este"):
    case Code(U"esta"):
    case Code(U"estos"):
    case Code(U"estas"):
      return true;
    default:
      return false;
  }
}

}  // namespace

std::size_t ApplyPassiveSe(const WordClasses& classes, const WordForms& forms, Clause& clause, std::size_t r,
                           std::vector<WordForms::Analysis>& analyses) {
  if (!clause.Joined(r)) return r;
  if (!clause.FirstWritten(r)) {
    const std::u32string_view before = clause.Typed(r - 1);
    if (!clause.Joined(r - 1) ||
        !(OpensBeforeSe(FoldedCode(before)) || SameFolded(before, U"aquí") || SameFolded(before, U"allí")))
      return r;
  }
  // The verb: one reading, in the third person, and no noun's.
  const std::size_t verb = r + 1;
  const rules::SpanishVerb spanish = rules::SpanishVerbOf(forms, clause.Typed(verb), U"", analyses);
  if (!spanish.found || spanish.person != Person::Third || spanish.number == Number::None) return r;
  // In the present only: a past "se rompió la pierna" is most often what befell someone.
  if (spanish.tense != VerbTense::Present) return r;
  const std::u32string_view be = rules::BeOf(spanish.tense, Person::Third, spanish.number);
  // What it is said of: a noun, its determiner before it, an adjective after it.
  std::size_t noun = verb + 1;
  if (!clause.Joined(verb)) return r;
  if (IsDeterminer(FoldedCode(clause.Typed(noun)))) {
    if (!clause.Joined(noun)) return r;
    ++noun;
  }
  if (noun >= clause.end() || !rules::IsNoun(classes, forms, clause.Typed(noun), analyses)) return r;
  std::size_t end = noun + 1;
  if (clause.Joined(noun) && classes.Of(Direction::SpanishToEnglish, clause.Typed(end)) == WordClasses::Kind::Adjective)
    ++end;
  // "la configuración del administrador": what "de" adds would stay behind.
  if (const std::uint64_t of = clause.Joined(end - 1) ? FoldedCode(clause.Typed(end)) : 0;
      of == Code(U"de") || of == Code(U"del"))
    return r;
  // The English participle of the verb the dictionary gives.
  const std::u32string_view value = clause.Value(verb);
  const std::size_t word_end = rules::WordEnd(value, 0);
  if (word_end == 0 || word_end != value.size()) return r;
  forms.Analyses(Language::English, value, analyses);
  std::u32string_view lemma;
  for (const WordForms::Analysis& analysis : analyses)
    if (analysis.features.category == WordCategory::Verb) {
      lemma = analysis.lemma;
      break;
    }
  if (lemma.empty()) return r;
  const std::optional<std::u32string_view> participle =
      forms.Form(Language::English, lemma, WordFeatures{WordCategory::Verb, VerbTense::Participle});
  if (!participle) return r;
  std::u32string passive(be);
  passive.push_back(U' ');
  passive.append(*participle);
  clause.Drop(r);
  clause.Set(verb, passive);
  clause.Rotate(r, verb + 1, end);
  return end;
}

std::size_t ApplyClitics(const WordClasses& classes, const WordForms& forms, Clause& clause, std::size_t r,
                         std::vector<WordForms::Analysis>& analyses) {
  std::size_t verb = r;
  while (verb < clause.end() && verb - r < 3 && rules::CliticOf(clause.Typed(verb)).found &&
         IsCliticsValue(clause.Value(verb)) && (verb == r || clause.Joined(verb - 1)))
    ++verb;
  if (verb == r) return r + 1;
  if (verb >= clause.end() || !clause.Joined(verb - 1)) return verb;
  // "la", "los" after a preposition, or before a word the classes call a noun, are articles.
  const WordClasses::Kind kind = classes.Of(Direction::SpanishToEnglish, clause.Typed(verb));
  if (kind == WordClasses::Kind::Noun || kind == WordClasses::Kind::Adjective) return verb;
  if (!rules::CliticOf(clause.Typed(r)).reflexive && r > clause.first() && clause.Joined(r - 1) &&
      IsPreposition(FoldedCode(clause.Typed(r - 1))))
    return verb;
  // The verb: a finite form, and none of a noun ("la casa") unless the classes call it a verb ("me llama").
  forms.Analyses(Language::Spanish, clause.Typed(verb), analyses);
  unsigned persons = 0;
  bool haber = false, estar = false, lends = false, ir = false;
  for (const WordForms::Analysis& analysis : analyses) {
    if (analysis.features.category == WordCategory::Noun && kind != WordClasses::Kind::Verb) return verb;
    if (analysis.features.category != WordCategory::Verb || !IsFinite(analysis.features.tense)) continue;
    persons |= PersonBits(analysis.features.person, analysis.features.number);
    haber |= SameFolded(analysis.lemma, U"haber");
    estar |= SameFolded(analysis.lemma, U"estar");
    lends |= LendsItsClitics(analysis.lemma);
    ir |= SameFolded(analysis.lemma, U"ir");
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
        (lends && rules::LooksInfinitive(next) &&
         classes.Of(Direction::SpanishToEnglish, next) == WordClasses::Kind::Verb))
      end = verb + 2;
    else if (ir && FoldedCode(next) == Code(U"a") && clause.Joined(verb + 1) &&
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
