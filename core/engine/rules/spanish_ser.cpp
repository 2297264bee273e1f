/*
 * Adds the article English needs before a noun of a person, and a "he" or "she" where the verb
 * opens the sentence. A test on the typed letters picks the candidate verbs; the rule then reads
 * that record and the next one. Its checks all come before the first write, so a pair that fails
 * one keeps both records as they were.
 */
#include "engine/rules/spanish_ser.h"

#include <optional>
#include <string>

#include "engine/rules/rule_text.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::Clause;
using rules::Code;
using rules::FoldedCode;
using rules::SameFolded;

bool MayBeSer(std::u32string_view typed) {
  switch (FoldedCode(typed)) {
    case Code(U"es"):
    case Code(U"era"):
    case Code(U"fue"):
    case Code(U"soy"):
    case Code(U"eres"):
    case Code(U"ser"):
    case Code(U"sea"):
      return true;
    default:
      return typed.size() == 5 && (SameFolded(typed, U"será") || SameFolded(typed, U"sería"));
  }
}

void ApplySerNoun(const WordClasses& classes, const WordForms& forms, Clause& clause, std::size_t r,
                  std::vector<WordForms::Analysis>& analyses) {
  if (!clause.Joined(r)) return;
  const std::u32string_view noun = clause.Typed(r + 1);
  const WordClasses::Kind kind = classes.Of(Direction::SpanishToEnglish, noun);
  if (kind != WordClasses::Kind::Noun && kind != WordClasses::Kind::Other) return;
  // The verb's translation is a form of "be", after the subject the run gave it.
  // A copy: the values move as records are rewritten.
  const std::u32string verb(clause.Value(r));
  const std::size_t space = verb.rfind(U' ');
  const std::uint64_t be = FoldedCode(space == std::u32string::npos ? std::u32string_view(verb)
                                                                    : std::u32string_view(verb).substr(space + 1));
  if (be != Code(U"is") && be != Code(U"am") && be != Code(U"are") && be != Code(U"was") && be != Code(U"were") &&
      be != Code(U"be"))
    return;
  // A singular noun of a person.
  forms.Analyses(Language::Spanish, noun, analyses);
  // One verb reading or one plural noun reading ends the rule, whatever the others say; of several
  // singular noun readings the last gives lemma and gender.
  std::u32string_view lemma;
  Gender gender = Gender::None;
  for (const WordForms::Analysis& analysis : analyses) {
    if (analysis.features.category == WordCategory::Verb) return;
    if (analysis.features.category != WordCategory::Noun) continue;
    if (analysis.features.number != Number::Singular) return;
    lemma = analysis.lemma;
    gender = analysis.features.gender;
  }
  if (lemma.empty()) return;
  // The noun's other gender must exist as a form of the same lemma: "médico" has "médica", while
  // "mesa" has no masculine and gets no article.
  if (gender == Gender::Masculine || gender == Gender::Feminine) {
    const Gender other = gender == Gender::Masculine ? Gender::Feminine : Gender::Masculine;
    if (!forms.Form(Language::Spanish, lemma,
                    WordFeatures{WordCategory::Noun, VerbTense::None, Person::None, Number::Singular, other}))
      return;
  } else if (gender != Gender::Either) {
    return;
  }
  const std::u32string_view value = clause.Value(r + 1);
  // Only a translation of a single word takes the article, chosen by its first letter: "engineer"
  // gives "an engineer", "doctor" "a doctor".
  if (value.empty() || rules::WordEnd(value, 0) != value.size()) return;
  const char32_t initial = FoldCase(value[0]);
  std::u32string article = initial == U'a' || initial == U'e' || initial == U'i' || initial == U'o' ? U"an " : U"a ";
  article.append(value);
  clause.Set(r + 1, article);
  // "Es médico" at the sentence's start: "He is".
  if ((be == Code(U"is") || be == Code(U"was")) && space == std::u32string::npos && clause.FirstWritten(r) &&
      gender != Gender::Either) {
    std::u32string subject = gender == Gender::Masculine ? U"he " : U"she ";
    subject.append(verb);
    // Index 3 is the verb's first letter after "he " and the space after "she ", so a capital the
    // verb had goes either way.
    for (std::size_t i = 3; i < subject.size(); ++i) subject[i] = FoldCase(subject[i]);
    clause.Set(r, subject);
  }
}

}  // namespace parlavo
