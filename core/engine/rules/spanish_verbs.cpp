#include "engine/rules/spanish_verbs.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/rules/rule_text.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::Code;
using rules::FoldedCode;
using rules::InCaseOf;
using rules::WordEnd;

Subject SubjectOf(std::u32string_view typed) {
  switch (FoldedCode(typed)) {
    case Code(U"i"):
      return {Person::First, Number::Singular};
    case Code(U"you"):
      return {Person::Third, Number::Singular};
    case Code(U"he"):
    case Code(U"she"):
    case Code(U"it"):
      return {Person::Third, Number::Singular};
    case Code(U"we"):
      return {Person::First, Number::Plural};
    case Code(U"they"):
      return {Person::Third, Number::Plural};
    default:
      return {};
  }
}

std::optional<VerbTense> BetweenSubjectAndVerb(std::uint64_t code) {
  switch (code) {
    case Code(U"will"):
    case Code(U"would"):
    case Code(U"not"):
      return VerbTense::None;
    case Code(U"do"):
    case Code(U"does"):
    case Code(U"don't"):
    case Code(U"doesn't"):
      return VerbTense::Present;
    case Code(U"did"):
    case Code(U"didn't"):
      return VerbTense::Preterite;
    case Code(U"won't"):
      return VerbTense::Future;
    case Code(U"wouldn't"):
      return VerbTense::Conditional;
    default:
      return std::nullopt;
  }
}

std::optional<VerbTense> DoTense(std::uint64_t code) {
  switch (code) {
    case Code(U"do"):
    case Code(U"does"):
    case Code(U"don't"):
    case Code(U"doesn't"):
      return VerbTense::Present;
    case Code(U"did"):
    case Code(U"didn't"):
      return VerbTense::Preterite;
    default:
      return std::nullopt;
  }
}

bool IsAdverbBeforeVerb(std::uint64_t code) {
  switch (code) {
    case Code(U"always"):
    case Code(U"never"):
    case Code(U"usually"):
    case Code(U"often"):
    case Code(U"also"):
    case Code(U"just"):
    case Code(U"still"):
    case Code(U"really"):
    case Code(U"already"):
    case Code(U"only"):
    case Code(U"rarely"):
    case Code(U"seldom"):
    case Code(U"normally"):
    case Code(U"probably"):
      return true;
    default:
      return false;
  }
}

bool PronounGivesCapital(std::u32string_view typed, const RecordBatch& batch) {
  if (typed.empty() || !IsCapitalLetter(typed.front())) return false;
  // "I'll", "I'm": the "I" with its verb.
  const bool i =
      FoldedCode(typed) == Code(U"i") || (typed.size() > 2 && (typed[0] | 0x20) == U'i' && typed[1] == U'\'');
  if (!i) return true;
  // The pronoun's record is the last; the one before it tells whether a sentence starts.
  if (batch.records.size() < 2) return true;
  const RunRecord& before = batch.records[batch.records.size() - 2];
  if (before.line_end) return true;
  return std::any_of(before.after.begin(), before.after.end(),
                     [](char32_t c) { return c == U'.' || c == U'!' || c == U'?' || c == U':'; });
}

Subject NounSubjectBefore(const WordClasses& classes, const RecordBatch& batch, std::size_t first) {
  if (first == 0 || first > batch.records.size()) return {};
  // Past a "do", "does" or "did" and a "not" ("the heating doesn't work"):
  // they give the tense and the number, and the verb is its bare form.
  VerbTense tense = VerbTense::None;
  Number number = Number::None;
  bool auxiliary = false;
  std::size_t at = first - 1;
  for (int passed = 0; passed < 2 && at > 0; ++passed) {
    const std::uint64_t code = FoldedCode(batch.records[at].word.typed);
    const bool not_word = code == Code(U"not");
    const std::optional<VerbTense> given = not_word ? std::optional<VerbTense>() : DoTense(code);
    if ((!not_word && !given) || batch.records[at].line_end || !batch.records[at].after.empty()) break;
    if (given) {
      tense = *given;
      auxiliary = true;
      if (code == Code(U"does") || code == Code(U"doesn't")) number = Number::Singular;
      if (code == Code(U"do") || code == Code(U"don't")) number = Number::Plural;
    }
    --at;
  }
  if (!auxiliary) at = first - 1;
  const RunRecord& before = batch.records[at];
  if (before.line_end || !before.after.empty()) return {};
  const std::u32string_view value = batch.Value(before);
  const auto noun = classes.SpanishNoun(value);
  if (!noun) return {};
  if (number == Number::None) number = noun->plural ? Number::Plural : Number::Singular;
  return {Person::Third, number, tense, !auxiliary};
}

namespace {

VerbTense SpanishTense(Tense tense) {
  switch (tense) {
    case Tense::Future:
      return VerbTense::Future;
    case Tense::Conditional:
      return VerbTense::Conditional;
    default:
      return VerbTense::None;
  }
}

// What the English verb's form says: its tense as Spanish says it (the
// simple past is the preterite; none where it is no verb's finite form), its
// lemma, the number it agrees with (the present's "-s" and "was": singular;
// the present's other form: plural) and whether it may be a participle too.
struct EnglishVerb {
  VerbTense tense = VerbTense::None;
  std::u32string_view lemma;
  Number number = Number::None;
  bool participle = false;
};
EnglishVerb ReadEnglishVerb(const WordForms& forms, std::u32string_view typed,
                            std::vector<WordForms::Analysis>& readings) {
  forms.Analyses(Language::English, typed, readings);
  EnglishVerb verb;
  bool plural_present = false;
  for (const WordForms::Analysis& reading : readings) {
    const WordFeatures& features = reading.features;
    if (features.category != WordCategory::Verb) continue;
    verb.lemma = reading.lemma;
    verb.participle |= features.tense == VerbTense::Participle;
    if (features.number == Number::Singular) verb.number = Number::Singular;
    if (features.tense == VerbTense::Past && verb.tense != VerbTense::Preterite && verb.tense != VerbTense::Imperfect)
      // "was" and "were" say what was going on ("estaba", "era") more often than what happened.
      verb.tense = reading.lemma == U"be" ? VerbTense::Imperfect : VerbTense::Preterite;
    if ((features.tense == VerbTense::Present || features.tense == VerbTense::Infinitive) &&
        verb.tense == VerbTense::None)
      verb.tense = VerbTense::Present;
    plural_present |=
        features.tense == VerbTense::Present && features.person == Person::None && features.number == Number::None;
  }
  if (verb.number == Number::None && plural_present) verb.number = Number::Plural;
  return verb;
}

bool IsModal(std::uint64_t code) {
  switch (code) {
    case Code(U"can"):
    case Code(U"could"):
    case Code(U"must"):
    case Code(U"should"):
    case Code(U"may"):
    case Code(U"might"):
    case Code(U"cannot"):
    case Code(U"can't"):
      return true;
    default:
      return false;
  }
}

bool IsFinite(VerbTense tense) {
  return tense == VerbTense::Present || tense == VerbTense::Preterite || tense == VerbTense::Imperfect ||
         tense == VerbTense::Future || tense == VerbTense::Conditional;
}

}  // namespace

Subject ApplySubject(const WordForms& forms, const WordClasses& classes, const Subject& subject, Tense tense,
                     std::u32string_view typed, RecordBatch& batch, std::size_t first) {
  if (const auto between = BetweenSubjectAndVerb(FoldedCode(typed)))
    return {subject.person, subject.number, *between == VerbTense::None ? subject.tense : *between, subject.noun};
  if (IsAdverbBeforeVerb(FoldedCode(typed))) return subject;
  // The first word of the translation, past a "no".
  const auto is_letter = [](char32_t c) { return IsSmallLetter(c) || IsCapitalLetter(c); };
  std::size_t r = first, begin = 0, end = 0;
  for (; r < batch.records.size(); ++r) {
    const std::u32string_view value = batch.Value(batch.records[r]);
    for (begin = 0;; begin = end) {
      begin = static_cast<std::size_t>(std::find_if(value.begin() + begin, value.end(), is_letter) - value.begin());
      end = WordEnd(value, begin);
      if (begin == value.size() || FoldedCode(value.substr(begin, end - begin)) != Code(U"no")) break;
    }
    if (begin < value.size()) break;
  }
  if (r == batch.records.size()) return subject;
  RunRecord& record = batch.records[r];
  const std::u32string_view spanish = batch.Value(record).substr(begin, end - begin);

  thread_local std::vector<WordForms::Analysis> readings;
  // A modal says its tense in its translation ("should": "debería").
  const EnglishVerb verb =
      typed.empty() || IsModal(FoldedCode(typed)) ? EnglishVerb() : ReadEnglishVerb(forms, typed, readings);
  const std::u32string_view english = verb.lemma;
  VerbTense wanted = verb.tense;
  Number number = subject.number;
  if (subject.noun) {
    // After a noun, "listed" is more often what was listed than what listed;
    // and the verb says the number ("the package files are": "son").
    if (verb.participle || !record.before.empty()) return {};
    if (verb.number != Number::None) number = verb.number;
  }
  if (subject.tense != VerbTense::None) wanted = subject.tense;
  if (tense != Tense::None) wanted = SpanishTense(tense);
  // The Spanish verb: the translation's lemma, or the infinitive the English
  // verb has; where English says no tense (a modal), the translation's.
  std::u32string lemma;
  forms.Analyses(Language::Spanish, spanish, readings);
  VerbTense spanish_tense = VerbTense::None;
  bool agrees = false;  // the translation is the form asked already, as most are after a noun
  for (const WordForms::Analysis& reading : readings)
    if (reading.features.category == WordCategory::Verb) {
      if (lemma.empty()) lemma = reading.lemma;
      if (reading.lemma != lemma) continue;
      if (spanish_tense == VerbTense::None && IsFinite(reading.features.tense)) spanish_tense = reading.features.tense;
      agrees |= reading.features.tense == wanted && reading.features.person == subject.person &&
                reading.features.number == number;
    }
  if (agrees) return {};
  if (wanted == VerbTense::None) wanted = spanish_tense;
  // After a noun, only a word the dictionary gives as a verb is taken for one ("please": "por favor").
  if (subject.noun && lemma.empty()) return {};
  for (const std::u32string_view word : {typed, english})
    if (lemma.empty() && !word.empty())
      if (const auto infinitive = classes.SpanishInfinitive(word)) lemma = *infinitive;
  if (lemma.empty() || wanted == VerbTense::None) return {};
  const WordFeatures features{
      .category = WordCategory::Verb, .tense = wanted, .person = subject.person, .number = number};
  const auto form = forms.Form(Language::Spanish, lemma, features);
  if (!form) return {};
  batch.ReplaceInValue(record, begin, end, InCaseOf(*form, spanish));
  record.word.features = features;
  return {};
}

void ApplyProgressive(const WordForms& forms, const WordClasses& classes, std::u32string_view typed, RecordBatch& batch,
                      std::size_t first) {
  if (first == 0 || first >= batch.records.size()) return;
  RunRecord& be = batch.records[first - 1];
  switch (FoldedCode(be.word.typed)) {
    case Code(U"am"):
    case Code(U"is"):
    case Code(U"are"):
    case Code(U"was"):
    case Code(U"were"):
    case Code(U"i'm"):  // the be with its subject or its "not"
    case Code(U"you're"):
    case Code(U"we're"):
    case Code(U"they're"):
    case Code(U"isn't"):
    case Code(U"aren't"):
    case Code(U"wasn't"):
    case Code(U"weren't"):
      break;
    default:
      return;
  }
  if (be.line_end || !be.after.empty()) return;
  RunRecord& record = batch.records[first];
  const std::u32string_view value = batch.Value(record);
  const std::size_t end = WordEnd(value, 0);
  if (end == 0 || !record.before.empty()) return;
  thread_local std::vector<WordForms::Analysis> readings;
  // The verb of the -ing form; none where it is no verb's.
  std::u32string_view english;
  forms.Analyses(Language::English, typed, readings);
  for (const WordForms::Analysis& reading : readings)
    if (reading.features.category == WordCategory::Verb && reading.features.tense == VerbTense::Gerund)
      english = reading.lemma;
  if (english.empty()) return;
  std::u32string lemma;
  forms.Analyses(Language::Spanish, value.substr(0, end), readings);
  for (const WordForms::Analysis& reading : readings) {
    if (reading.features.category == WordCategory::Adjective) return;
    if (reading.features.category == WordCategory::Verb && lemma.empty()) lemma = reading.lemma;
  }
  for (const std::u32string_view word : {typed, english})
    if (lemma.empty())
      if (const auto infinitive = classes.SpanishInfinitive(word)) lemma = *infinitive;
  if (lemma.empty()) return;
  const auto gerund =
      forms.Form(Language::Spanish, lemma, {.category = WordCategory::Verb, .tense = VerbTense::Gerund});
  if (!gerund) return;
  // The be: a form of ser becomes estar's of the same features.
  const std::u32string_view be_value = batch.Value(be);
  // Past a "no" ("isn't": "no es").
  const std::size_t be_begin =
      FoldedCode(be_value.substr(0, WordEnd(be_value, 0))) == Code(U"no") && be_value.size() > 3 && be_value[2] == U' '
          ? 3
          : 0;
  const std::size_t be_end = WordEnd(be_value, be_begin);
  forms.Analyses(Language::Spanish, be_value.substr(be_begin, be_end - be_begin), readings);
  std::optional<std::u32string_view> estar;
  for (const WordForms::Analysis& reading : readings)
    if (reading.lemma == U"ser" && reading.features.category == WordCategory::Verb) {
      estar = forms.Form(Language::Spanish, U"estar", reading.features);
      break;
    }
  if (!estar) return;
  const std::u32string written = InCaseOf(*gerund, value.substr(0, end));
  batch.ReplaceInValue(be, be_begin, be_end, InCaseOf(*estar, be_value.substr(be_begin, be_end - be_begin)));
  batch.ReplaceInValue(record, 0, end, written);
}

}  // namespace parlavo
