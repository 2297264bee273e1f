#include "engine/rules/subjects.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "engine/rules/rule_text.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::Code;
using rules::EndsWith;
using rules::FoldedCode;
using rules::SameFolded;
using rules::WordEnd;

Opening OpeningAfterWord(std::u32string_view core, Opening before) {
  switch (FoldedCode(core)) {
    case Code(U"ayer"):
    case Code(U"hoy"):
    case Code(U"ahora"):
    case Code(U"luego"):
    case Code(U"siempre"):
    case Code(U"nunca"):
    case Code(U"entonces"):
    case Code(U"ya"):
    // The clitics before a verb: the verb opens the clause still ("Te lo diré" is "I will tell you it").
    case Code(U"me"):
    case Code(U"te"):
    case Code(U"se"):
    case Code(U"nos"):
    case Code(U"os"):
    case Code(U"lo"):
    case Code(U"la"):
    case Code(U"le"):
    case Code(U"los"):
    case Code(U"las"):
    case Code(U"les"):
      return before;
    case Code(U"y"):
    case Code(U"e"):
    case Code(U"pero"):
    case Code(U"que"):
    case Code(U"porque"):
    case Code(U"cuando"):
    case Code(U"si"):
    case Code(U"aunque"):
    case Code(U"mientras"):
      return Opening::AfterWord;
    default:
      return Opening::None;
  }
}

bool MayTakePerson(std::u32string_view typed, WordClasses::Kind kind, Opening opening) {
  if (typed.empty() || (kind != WordClasses::Kind::Verb && kind != WordClasses::Kind::Other)) return false;
  const char32_t last = typed.back() < 128 ? typed.back() | 0x20 : typed.back();
  // Where a verb opens its clause (a word the classes do not know, where
  // its ending may be a first or second person's); elsewhere the
  // dictionary's form is most often the right one already, but for a
  // participle's or a gerund's.
  if (opening != Opening::None)
    return kind == WordClasses::Kind::Verb ||
           (typed.size() > 2 && (last == U'o' || last == U's' || last == U'\u00E9' || last == U'\u00ED'));
  return last == U'o' && (EndsWith(typed, U"do") || EndsWith(typed, U"to") || EndsWith(typed, U"cho"));
}

namespace {

std::optional<Asked> AskedOf(const WordFeatures& spanish) {
  if (spanish.category != WordCategory::Verb) return std::nullopt;
  Asked asked{VerbTense::None, spanish.person, spanish.number};
  switch (spanish.tense) {
    case VerbTense::Present:
    case VerbTense::Future:
    case VerbTense::Conditional:
      asked.tense = spanish.tense;
      break;
    case VerbTense::Imperfect:
    case VerbTense::Preterite:
      asked.tense = VerbTense::Past;
      break;
    default:
      return std::nullopt;
  }
  return asked;
}

bool IsFormOf(const WordForms& forms, std::u32string_view typed, std::u32string_view lemma,
              std::vector<WordForms::Analysis>& analyses) {
  forms.Analyses(Language::Spanish, typed, analyses);
  return std::any_of(analyses.begin(), analyses.end(), [&](const WordForms::Analysis& analysis) {
    return analysis.features.category == WordCategory::Verb && SameFolded(analysis.lemma, lemma);
  });
}

}  // namespace

std::optional<Asked> AskedOfWord(const WordForms& forms, std::u32string_view typed, const RecordBatch& batch,
                                 std::size_t at, std::vector<WordForms::Analysis>& analyses, bool noun_may_be_verb) {
  forms.Analyses(Language::Spanish, typed, analyses);
  std::optional<Asked> asked;
  bool participle = false, gerund = false, finite = false;
  for (const WordForms::Analysis& analysis : analyses) {
    if (analysis.features.category != WordCategory::Verb) {
      if (analysis.features.category == WordCategory::Noun && !noun_may_be_verb) return std::nullopt;
      continue;
    }
    // A command ("ejecuta") has no subject and keeps its form; where the
    // sentence says the word is its verb, the command is the other reading.
    if (analysis.features.tense == VerbTense::Imperative) {
      if (noun_may_be_verb) continue;
      return std::nullopt;
    }
    participle |= analysis.features.tense == VerbTense::Participle;
    gerund |= analysis.features.tense == VerbTense::Gerund;
    const std::optional<Asked> reading = AskedOf(analysis.features);
    if (!reading) continue;
    // Readings that differ in person alone ("estaba") ask one English form
    // and no subject; readings that differ in tense alone ("vivimos") the subject only.
    if (finite && asked && !(*asked == *reading)) {
      if (asked->tense != reading->tense && asked->person == reading->person && asked->number == reading->number)
        asked->tense = VerbTense::None;
      else if (asked->tense == reading->tense && asked->number == reading->number)
        asked->person = Person::None;
      else
        asked.reset();
    }
    if (!finite) asked = reading;
    finite = true;
  }
  if (finite) return asked;
  if (!participle && !gerund) return std::nullopt;
  // The auxiliary is the record before, with nothing between them.
  if (at == 0) return std::nullopt;
  const RunRecord& before = batch.records[at - 1];
  const RunRecord& verb = batch.records[at];
  if (before.line_end || !before.after.empty() || before.separator != Separator::Space || !verb.before.empty())
    return std::nullopt;
  if (participle && IsFormOf(forms, before.word.typed, U"haber", analyses)) return Asked{VerbTense::Participle};
  if (gerund && IsFormOf(forms, before.word.typed, U"estar", analyses)) return Asked{VerbTense::Gerund};
  return std::nullopt;
}

namespace {

// The verb readings of an English form of `lemma`, in a stable order.
std::vector<WordFeatures> VerbReadings(const std::vector<WordForms::Analysis>& analyses, std::u32string_view lemma) {
  std::vector<WordFeatures> readings;
  for (const WordForms::Analysis& analysis : analyses)
    if (analysis.features.category == WordCategory::Verb && SameFolded(analysis.lemma, lemma))
      readings.push_back(analysis.features);
  std::sort(readings.begin(), readings.end(), [](const WordFeatures& a, const WordFeatures& b) {
    return std::tie(a.tense, a.person, a.number) < std::tie(b.tense, b.person, b.number);
  });
  return readings;
}

bool IsModal(std::u32string_view english) {
  switch (FoldedCode(english)) {
    case Code(U"can"):
    case Code(U"could"):
    case Code(U"should"):
    case Code(U"must"):
    case Code(U"may"):
    case Code(U"might"):
    case Code(U"shall"):
    case Code(U"will"):
    case Code(U"would"):
      return true;
    default:
      return false;
  }
}

}  // namespace

std::u32string_view SubjectOf(const Asked& asked) {
  const bool plural = asked.number == Number::Plural;
  switch (asked.person) {
    case Person::First:
      return plural ? U"we" : U"I";
    case Person::Second:
      return U"you";
    default:  // the third person takes none: its subject is most often a noun near it
      return U"";
  }
}

void ApplyPerson(const WordForms& forms, Opening opening, std::u32string_view typed, RecordBatch& batch,
                 std::vector<WordForms::Analysis>& analyses) {
  if (!batch.records.empty()) ApplyPersonAt(forms, opening, typed, batch, batch.records.size() - 1, analyses);
}

void ApplyPersonAt(const WordForms& forms, Opening opening, std::u32string_view typed, RecordBatch& batch,
                   std::size_t at, std::vector<WordForms::Analysis>& analyses, bool noun_may_be_verb) {
  if (typed.empty() || at >= batch.records.size()) return;
  const std::optional<Asked> asked = AskedOfWord(forms, typed, batch, at, analyses, noun_may_be_verb);
  if (!asked) return;
  RunRecord& record = batch.records[at];
  const std::u32string_view value = batch.Value(record);
  const std::size_t end = WordEnd(value, 0);
  if (end == 0 || (end >= 2 && IsCapitalLetter(value[1]))) return;  // no word first, or one in capitals
  const std::u32string_view english = value.substr(0, end);
  // The English verb's lemma: the dictionary gives a form of it.
  forms.Analyses(Language::English, english, analyses);
  const auto verb = std::find_if(analyses.begin(), analyses.end(), [](const WordForms::Analysis& analysis) {
    return analysis.features.category == WordCategory::Verb;
  });
  const bool modal = asked->tense == VerbTense::Future || asked->tense == VerbTense::Conditional;
  // The dictionary may give the future's "will" already: it takes the subject only.
  const bool has_modal = modal && (SameFolded(english, U"will") || SameFolded(english, U"would"));
  if (verb == analyses.end() && !has_modal) return;
  const std::u32string_view lemma = has_modal ? english : verb->lemma;
  WordFeatures wanted{WordCategory::Verb, modal ? VerbTense::Infinitive : asked->tense};
  if (!modal && asked->tense != VerbTense::Participle && asked->tense != VerbTense::Gerund) {
    wanted.person = asked->person;
    wanted.number = asked->number;
  }
  // A modal ("should") says its tense itself.
  const bool kept = has_modal || asked->tense == VerbTense::None || IsModal(english);
  std::optional<std::u32string_view> form =
      kept ? std::optional<std::u32string_view>() : forms.Form(Language::English, lemma, wanted);
  if (!form && !kept) return;
  // A form of the same readings as the dictionary's is another spelling ("fulfils", "fulfills"): it stays.
  if (form && !modal && !SameFolded(*form, english)) {
    const std::vector<WordFeatures> given = VerbReadings(analyses, lemma);
    forms.Analyses(Language::English, *form, analyses);
    if (VerbReadings(analyses, lemma) == given) form = english;
  }
  std::u32string written;
  const bool subject = asked->tense != VerbTense::Participle && asked->tense != VerbTense::Gerund &&
                       asked->person != Person::None && asked->number != Number::None &&
                       asked->person != Person::Third && opening != Opening::None;
  if (subject) {
    written.append(SubjectOf(*asked));
    written.push_back(U' ');
  }
  if (kept) {
    for (const char32_t c : english) written.push_back(FoldCase(c));
  } else {
    if (modal) written.append(asked->tense == VerbTense::Future ? U"will " : U"would ");
    for (const char32_t c : *form) written.push_back(FoldCase(c));
  }
  if (IsCapitalLetter(value[0])) written[0] = Cp1252Capital(written[0]);
  if (written != english) batch.ReplaceInValue(record, 0, end, written);
}

}  // namespace parlavo
