/*
 * Decides whether an English infinitive needs "to", "how to" or nothing, by looking back from the
 * Spanish infinitive at the one or two records before it. ApplyInfinitive has three paths: "que"
 * after a form of tener becomes "to", a form of ir with "a" is rewritten as "going to", and after
 * another finite verb the "to" is put in front of the infinitive's own translation. Tests on
 * spelling run before the form lookups, which refill the caller's analyses buffer.
 */
#include "engine/rules/infinitives.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rules/rule_text.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::Code;
using rules::FoldedCode;
using rules::LooksInfinitive;
using rules::SameFolded;
using rules::WordEnd;

namespace {

// Nothing between two records: no mark, no line's end, neither dropped.
bool Adjacent(const RecordBatch& batch, std::size_t r) {
  // Reads the record before, so r must be at least 1; ApplyInfinitive makes sure of this by
  // comparing with first.
  const RunRecord& before = batch.records[r - 1];
  const RunRecord& record = batch.records[r];
  return !before.line_end && before.after.empty() && before.separator == Separator::Space && record.before.empty() &&
         !batch.Value(before).empty() && !batch.Value(record).empty();
}

bool IsInfinitive(const WordForms& forms, std::u32string_view typed, std::vector<WordForms::Analysis>& analyses) {
  // The spelling is tested first, so that a lookup is spent just on words that end like an
  // infinitive.
  if (!LooksInfinitive(typed)) return false;
  forms.Analyses(Language::Spanish, typed, analyses);
  return std::any_of(analyses.begin(), analyses.end(), [](const WordForms::Analysis& analysis) {
    return analysis.features.category == WordCategory::Verb && analysis.features.tense == VerbTense::Infinitive;
  });
}

// The lemma of a finite Spanish verb; empty for another word.
std::u32string FiniteLemma(const WordForms& forms, std::u32string_view typed,
                           std::vector<WordForms::Analysis>& analyses) {
  // The first finite reading wins. A word whose only verb readings are imperatives gives an empty
  // lemma, and so takes no "to" after it.
  forms.Analyses(Language::Spanish, typed, analyses);
  for (const WordForms::Analysis& analysis : analyses) {
    const VerbTense tense = analysis.features.tense;
    if (analysis.features.category == WordCategory::Verb && tense != VerbTense::Infinitive &&
        tense != VerbTense::Gerund && tense != VerbTense::Participle && tense != VerbTense::Imperative)
      return std::u32string(analysis.lemma);
  }
  return {};
}

// The commonest forms of poder, deber and soler, told before their forms are asked.
bool IsModalLike(std::uint64_t code) {
  // A shortcut: forms missing here, such as "podía", are caught later by their lemma, so the list
  // need not be complete.
  switch (code) {
    case Code(U"puede"):
    case Code(U"pueden"):
    case Code(U"puedes"):
    case Code(U"puedo"):
    case Code(U"podemos"):
    case Code(U"debe"):
    case Code(U"deben"):
    case Code(U"debes"):
    case Code(U"debo"):
    case Code(U"debemos"):
    case Code(U"suele"):
    case Code(U"suelen"):
      return true;
    default:
      return false;
  }
}

// The English verbs after which an infinitive is bare.
bool TakesBareInfinitive(std::u32string_view english) {
  // "To" is in the list because a translation that ends in it, such as "have to", has already
  // supplied it.
  switch (FoldedCode(english)) {
    case Code(U"can"):
    case Code(U"could"):
    case Code(U"must"):
    case Code(U"should"):
    case Code(U"may"):
    case Code(U"might"):
    case Code(U"will"):
    case Code(U"would"):
    case Code(U"shall"):
    case Code(U"let"):
    case Code(U"lets"):
    case Code(U"make"):
    case Code(U"makes"):
    case Code(U"made"):
    case Code(U"see"):
    case Code(U"sees"):
    case Code(U"saw"):
    case Code(U"hear"):
    case Code(U"hears"):
    case Code(U"heard"):
    case Code(U"to"):
      return true;
    default:
      return false;
  }
}

// The last word of a translation: the English verb of "I want".
std::u32string_view LastWord(std::u32string_view value) {
  const std::size_t space = value.rfind(U' ');
  const std::u32string_view last = space == std::u32string_view::npos ? value : value.substr(space + 1);
  return last.substr(0, WordEnd(last, 0));
}

// be holds "going" as well, so that "to" and the infinitive can follow it directly.
struct GoingTo {
  std::u32string_view subject, be;  // be: "am going", "was going"
};
// The forms of ir before "a" and an infinitive, and their subject and be;
// a form whose person is in doubt takes no subject.
std::optional<GoingTo> GoingToOf(std::u32string_view typed) {
  // "Va" may be he, she or a polite you, and "iba" may also be I, hence their empty subjects.
  switch (FoldedCode(typed)) {
    case Code(U"voy"):
      return GoingTo{U"I", U"am going"};
    case Code(U"vas"):
      return GoingTo{U"you", U"are going"};
    case Code(U"va"):
      return GoingTo{U"", U"is going"};
    case Code(U"vamos"):
      return GoingTo{U"we", U"are going"};
    case Code(U"vais"):
      return GoingTo{U"you", U"are going"};
    case Code(U"van"):
      return GoingTo{U"", U"are going"};
    case Code(U"iba"):
      return GoingTo{U"", U"was going"};
    case Code(U"ibas"):
      return GoingTo{U"you", U"were going"};
    case Code(U"ibais"):
      return GoingTo{U"you", U"were going"};
    case Code(U"iban"):
      return GoingTo{U"", U"were going"};
    default:
      if (SameFolded(typed, U"íbamos")) return GoingTo{U"we", U"were going"};
      return std::nullopt;
  }
}

}  // namespace

void ApplyInfinitive(const WordForms& forms, RecordBatch& batch, std::size_t first, std::size_t r,
                     std::vector<WordForms::Analysis>& analyses) {
  if (r <= first) return;
  RunRecord& record = batch.records[r];
  RunRecord& before = batch.records[r - 1];
  const std::uint64_t code = FoldedCode(before.word.typed);
  // The words before most infinitives are short ones ("de", "a", "se") or "para".
  if (code != Code(U"que") && code != Code(U"a") && (before.word.typed.size() <= 3 || code == Code(U"para"))) return;
  if (IsModalLike(code) || !Adjacent(batch, r) || !IsInfinitive(forms, record.word.typed, analyses)) return;
  if (code == Code(U"que") || code == Code(U"a")) {
    // The verb is two records back, so it must lie within the sentence and be joined to "que" or
    // "a" without a mark between.
    if (r - 1 <= first || !Adjacent(batch, r - 1)) return;
    RunRecord& verb = batch.records[r - 2];
    if (code == Code(U"que")) {  // tener que: have to
      if (FiniteLemma(forms, verb.word.typed, analyses) == U"tener")
        batch.SetValue(before, rules::InCaseOf(U"to", batch.Value(before)));
      return;
    }
    const std::optional<GoingTo> going = GoingToOf(verb.word.typed);
    if (!going) return;
    const std::u32string_view value = batch.Value(verb);
    // A value that starts with two capitals, such as "GOES", is taken as written in capitals and
    // left, along with its "a".
    if (value.size() >= 2 && IsCapitalLetter(value[0]) && IsCapitalLetter(value[1])) return;
    // The subject the person rule gave, else the form's where the sentence starts with it.
    std::u32string text;
    const std::size_t space = value.find(U' ');
    const std::u32string_view given = space == std::u32string_view::npos ? U"" : value.substr(0, space);
    if (given == U"I" || SameFolded(given, U"we") || SameFolded(given, U"you"))
      text = going->subject.empty() ? std::u32string(given) : std::u32string(going->subject);
    else if (r - 2 == first)
      text = going->subject;
    if (!text.empty()) text.push_back(U' ');
    text.append(going->be);
    // text begins with the subject or, without one, with the form of be, so "Goes" for "Va"
    // becomes "Is going".
    if (!value.empty() && IsCapitalLetter(value[0])) text[0] = Cp1252Capital(text[0]);
    batch.SetValue(verb, text);
    batch.SetValue(before, U"to");
    return;
  }
  const std::u32string lemma = FiniteLemma(forms, before.word.typed, analyses);
  // An empty lemma means the word before is no finite verb. The modals take a bare infinitive, and
  // haber, ser, estar and ir do not take a plain "to" here either.
  if (lemma.empty() || lemma == U"poder" || lemma == U"deber" || lemma == U"soler" || lemma == U"haber" ||
      lemma == U"ser" || lemma == U"estar" || lemma == U"ir")
    return;
  const std::u32string_view english = LastWord(batch.Value(before));
  const std::u32string_view value = batch.Value(record);
  // A translation that already starts with "to" would otherwise get it twice.
  if (english.empty() || TakesBareInfinitive(english) || FoldedCode(value.substr(0, WordEnd(value, 0))) == Code(U"to"))
    return;
  // Inserts at the start and replaces nothing: "paint" becomes "to paint", and after "sabe" the
  // translation "swim" becomes "how to swim".
  batch.ReplaceInValue(record, 0, 0, lemma == U"saber" ? U"how to " : U"to ");
}

}  // namespace parlavo
