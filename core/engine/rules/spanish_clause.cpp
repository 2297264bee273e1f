/*
 * Reads Spanish words as typed to decide what a sentence rule may do, and edits the English values
 * of the sentence's records in place. The free functions judge single words or English text;
 * Clause is a view of one sentence's range that keeps a reference to the batch, so what one call
 * changes the next one sees. A rule first asks Joined and the word questions, and only then calls
 * Drop, Set and Rotate. That order matters because the sentence's capital is stored nowhere but in
 * the values: each edit reads it from there and hands it on.
 */
#include "engine/rules/spanish_clause.h"

#include <algorithm>
#include <optional>

#include "engine/rules/rule_text.h"
#include "text/letter_case.h"

namespace parlavo::rules {

// Folds all accepted readings into one answer. The vector is working room lent by the caller.
SpanishVerb SpanishVerbOf(const WordForms& forms, std::u32string_view typed, std::u32string_view lemma,
                          std::vector<WordForms::Analysis>& analyses) {
  forms.Analyses(Language::Spanish, typed, analyses);
  SpanishVerb verb;
  for (const WordForms::Analysis& analysis : analyses) {
    // This stands before the lemma test, so a noun reading of any lemma discards the verb, even
    // one already found in an earlier reading.
    if (analysis.features.category == WordCategory::Noun) return {};
    // A command takes its clitics after it ("dime"): one before the verb is no command's.
    if (analysis.features.category != WordCategory::Verb || analysis.features.tense == VerbTense::Imperative ||
        (!lemma.empty() && !SameFolded(analysis.lemma, lemma)))
      continue;
    const WordFeatures& f = analysis.features;
    // The first accepted reading fills every field; later ones can only change the tense or clear
    // person and number.
    if (!verb.found) {
      verb = {true, f.tense, f.person, f.number};
      continue;
    }
    // The present before another tense ("tenemos"); a person or number in doubt says none.
    if (f.tense != verb.tense && verb.tense != VerbTense::Present) verb.tense = f.tense;
    // A cleared field stays None, whatever follows. First person singular, then third person
    // singular, gives person None and number Singular.
    if (f.person != verb.person) verb.person = Person::None;
    if (f.number != verb.number) verb.number = Number::None;
  }
  return verb;
}

bool IsNoun(const WordClasses& classes, const WordForms& forms, std::u32string_view typed,
            std::vector<WordForms::Analysis>& analyses) {
  const WordClasses::Kind kind = classes.Of(Direction::SpanishToEnglish, typed);
  // The class is final where there is one: a word classed as a verb is no noun here, even if its
  // forms list a noun reading.
  if (kind != WordClasses::Kind::Other) return kind == WordClasses::Kind::Noun;
  forms.Analyses(Language::Spanish, typed, analyses);
  for (const WordForms::Analysis& analysis : analyses)
    if (analysis.features.category == WordCategory::Noun) return true;
  return false;
}

std::u32string_view BeOf(VerbTense tense, Person person, Number number) {
  // A number in doubt counts as singular, and a singular with no person takes the third person's
  // form. So "estaba", Singular with person None, gives "was", which fits both "I" and "he".
  const bool singular = number != Number::Plural;
  switch (tense) {
    case VerbTense::Present:
    case VerbTense::PresentSubjunctive:
      if (singular && person == Person::First) return U"am";
      return singular && person != Person::Second ? U"is" : U"are";
    case VerbTense::Imperfect:
    case VerbTense::Preterite:
    case VerbTense::Past:
    case VerbTense::ImperfectSubjunctive:
      return singular && person != Person::Second ? U"was" : U"were";
    case VerbTense::Future:
      return U"will be";
    case VerbTense::Conditional:
      return U"would be";
    case VerbTense::Infinitive:
    case VerbTense::Imperative:
      return U"be";
    case VerbTense::Gerund:
      return U"being";
    case VerbTense::Participle:
      return U"been";
    default:
      return U"";
  }
}

bool IsCardinalAboveOne(std::u32string_view typed) {
  // Needed before the digit test, since all_of holds for an empty range and would make an empty
  // word a number.
  if (typed.empty()) return false;
  if (std::all_of(typed.begin(), typed.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; }))
    return typed != U"1" && typed != U"0";
  switch (FoldedCode(typed)) {
    case Code(U"dos"):
    case Code(U"tres"):
    case Code(U"cuatro"):
    case Code(U"cinco"):
    case Code(U"seis"):
    case Code(U"siete"):
    case Code(U"ocho"):
    case Code(U"nueve"):
    case Code(U"diez"):
    case Code(U"once"):
    case Code(U"doce"):
    case Code(U"trece"):
    case Code(U"catorce"):
    case Code(U"quince"):
    case Code(U"veinte"):
    case Code(U"treinta"):
    case Code(U"cuarenta"):
    case Code(U"cincuenta"):
    case Code(U"sesenta"):
    case Code(U"setenta"):
    case Code(U"ochenta"):
    case Code(U"noventa"):
    case Code(U"cien"):
    case Code(U"ciento"):
    case Code(U"mil"):
      return true;
    default:
      // "dieciséis", "veintidós", "doscientos": the longer ones by their beginnings.
      for (const std::u32string_view beginning : {U"dieci", U"veinti", U"doscient", U"trescient", U"quinient"})
        if (typed.size() > beginning.size() && SameFolded(typed.substr(0, beginning.size()), beginning)) return true;
      return false;
  }
}

// The values below follow the field order: object, subject, possessive, person, number, indirect,
// reflexive. Where both flags are true the verb decides: ApplyClitics drops "me" beside a first
// person verb and writes the object beside another.
Clitic CliticOf(std::u32string_view typed) {
  if (typed.size() > 3) return {};
  switch (FoldedCode(typed)) {
    case Code(U"me"):
      return {true, U"me", U"I", U"my", Person::First, Number::Singular, true, true};
    case Code(U"te"):
      return {true, U"you", U"you", U"your", Person::Second, Number::Singular, true, true};
    case Code(U"nos"):
      return {true, U"us", U"we", U"our", Person::First, Number::Plural, true, true};
    case Code(U"os"):
      return {true, U"you", U"you", U"your", Person::Second, Number::Plural, true, true};
    case Code(U"le"):
      return {true, U"him", U"he", U"his", Person::Third, Number::Singular, true, false};
    case Code(U"les"):
      return {true, U"them", U"they", U"their", Person::Third, Number::Plural, true, false};
    // Number None lets "se" match a singular or a plural verb: PersonBits gives it 3 << 4 = 48,
    // which shares a bit with third singular (16) and third plural (32).
    case Code(U"se"):  // before "lo", the indirect object "le"
      return {true, U"him", U"", U"", Person::Third, Number::None, false, true};
    // These are articles too, which the word alone cannot tell; the caller looks at the value and
    // the neighbouring words.
    case Code(U"lo"):
    case Code(U"la"):
      return {true, U"it", U"", U"", Person::Third, Number::Singular, false, false};
    case Code(U"los"):
    case Code(U"las"):
      return {true, U"them", U"", U"", Person::Third, Number::Plural, false, false};
    default:
      return {};
  }
}

bool Clause::Joined(std::size_t r) const {
  // The last record joins nothing, so a true answer also means that r + 1 may be read. A caller
  // asking about r - 1 must know that r is past the sentence's first record, as the index is
  // unsigned.
  if (r < first_ || r + 1 >= end_) return false;
  const RunRecord& a = batch_.records[r];
  const RunRecord& b = batch_.records[r + 1];
  return !a.line_end && a.after.empty() && b.before.empty() && a.separator != Separator::LineBreak;
}

bool Clause::IsQuestion() const {
  return end_ > first_ && batch_.records[end_ - 1].after.find(U'?') != std::u32string_view::npos;
}

// The answer changes as rules work: a dropped word no longer counts as written. Record r itself is
// not looked at.
bool Clause::FirstWritten(std::size_t r) const {
  for (std::size_t i = first_; i < r; ++i)
    if (!Value(i).empty()) return false;
  return true;
}

void Clause::Set(std::size_t r, std::u32string_view text) {
  RunRecord& record = batch_.records[r];
  const std::u32string_view value = Value(r);
  std::u32string written(text);
  // The case comes from the value being replaced, so "The" set to "him" becomes "Him". An emptied
  // record has no case left to give.
  if (!written.empty() && !value.empty() && IsCapitalLetter(value[0])) written[0] = Cp1252Capital(written[0]);
  if (written != value) batch_.SetValue(record, written);
  record.word.shaped = true;
  // A word another rule dropped is written again.
  if (!written.empty() && record.separator == Separator::None) record.separator = Separator::Space;
}

// Touches one word at most: the search stops at the first value written, even if that begins with
// a digit or already has its capital.
void Clause::CapitalizeFrom(std::size_t r) {
  for (; r < end_; ++r) {
    const std::u32string_view value = Value(r);
    if (value.empty()) continue;
    if (IsSmallLetter(value[0])) {
      std::u32string written(value);
      written[0] = Cp1252Capital(written[0]);
      batch_.SetValue(batch_.records[r], written);
    }
    return;
  }
}

void Clause::Drop(std::size_t r) {
  RunRecord& record = batch_.records[r];
  const std::u32string_view value = Value(r);
  // Must be read before the value is emptied, or the capital would be lost.
  const bool capital = !value.empty() && IsCapitalLetter(value[0]) && FirstWritten(r);
  batch_.SetValue(record, U"");
  // A line break stays so that two lines do not run together; another separator goes with its
  // word.
  if (record.separator != Separator::LineBreak) record.separator = Separator::None;
  if (capital) CapitalizeFrom(r + 1);
}

// With "", "Are sold", "houses" and the middle at the third, the opening value is lowered, the
// words turn to "houses", "", "are sold", and the first is then capitalized: "Houses are sold".
void Clause::Rotate(std::size_t from, std::size_t middle, std::size_t to) {
  if (from >= middle || middle >= to) return;
  // The sentence's capital stays on its first word written.
  std::size_t opening = from;
  while (opening < to && Value(opening).empty()) ++opening;
  // Only where nothing before the range is written does its first word hold the sentence's
  // capital.
  const bool capital = opening < to && FirstWritten(from) && IsCapitalLetter(Value(opening)[0]);
  if (capital) {
    const std::u32string_view value = Value(opening);
    // "I" keeps its capital; a word all in capitals stays so.
    const bool keep = value == U"I" || value.starts_with(U"I ") || (value.size() > 1 && IsCapitalLetter(value[1]));
    // A one-letter value other than "I", such as "A", is lowered like any word.
    if (!keep) {
      std::u32string written(value);
      written[0] = FoldCase(written[0]);
      batch_.SetValue(batch_.records[opening], written);
    }
  }
  // The typed word travels with its translation, so after this an index into the range may name
  // another word; marks and line ends belong to the place.
  std::vector<RunRecord::Word> words;
  for (std::size_t r = from; r < to; ++r) words.push_back(batch_.records[r].word);
  std::rotate(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(middle - from), words.end());
  for (std::size_t r = from; r < to; ++r) {
    RunRecord& record = batch_.records[r];
    record.word = words[r - from];
    // An empty word may now stand where a written one stood, so each space is set anew from what
    // the place writes.
    if (record.separator != Separator::LineBreak)
      record.separator = batch_.Value(record).empty() ? Separator::None : Separator::Space;
  }
  // Only after the turn is it known which word comes first.
  if (capital) CapitalizeFrom(from);
}

// Looks at four words at most, and the first that decides wins: "la" answers singular without a
// look at the noun. False also covers a number that could not be told.
bool PluralFrom(const WordClasses& classes, const Clause& clause, std::size_t r) {
  for (std::size_t i = r; i < r + 4 && i < clause.end(); ++i) {
    const std::u32string_view typed = clause.Typed(i);
    if (IsCardinalAboveOne(typed)) return true;
    switch (FoldedCode(typed)) {
      case Code(U"los"):
      case Code(U"las"):
      case Code(U"unos"):
      case Code(U"unas"):
      case Code(U"muchos"):
      case Code(U"muchas"):
      case Code(U"varios"):
      case Code(U"varias"):
      case Code(U"algunos"):
      case Code(U"algunas"):
      case Code(U"pocos"):
      case Code(U"pocas"):
      case Code(U"otros"):
      case Code(U"otras"):
      case Code(U"estos"):
      case Code(U"estas"):
      case Code(U"esos"):
      case Code(U"esas"):
      case Code(U"mis"):
      case Code(U"tus"):
      case Code(U"sus"):
      case Code(U"tantos"):
      case Code(U"tantas"):
        return true;
      case Code(U"el"):
      case Code(U"la"):
      case Code(U"un"):
      case Code(U"una"):
      case Code(U"mucho"):
      case Code(U"mucha"):
      case Code(U"poco"):
      case Code(U"poca"):
      case Code(U"otro"):
      case Code(U"otra"):
      case Code(U"este"):
      case Code(U"esta"):
      case Code(U"mi"):
      case Code(U"tu"):
      case Code(U"su"):
        return false;
      default:
        break;
    }
    const WordClasses::Kind kind = classes.Of(Direction::SpanishToEnglish, typed);
    if (kind == WordClasses::Kind::Noun) {
      const std::optional<WordClasses::NounForm> noun = classes.SpanishNoun(typed);
      return noun && noun->plural;
    }
    // Only an adjective joined to the next word carries the search on; any other undecided word
    // ends it.
    if (kind != WordClasses::Kind::Adjective || !clause.Joined(i)) return false;
  }
  return false;
}

std::u32string QuestionOrder(std::u32string_view text) {
  const std::size_t subject_end = WordEnd(text, 0);
  // A lone word has no verb to put first and comes back unchanged.
  if (subject_end == 0 || subject_end >= text.size() || text[subject_end] != U' ') return std::u32string(text);
  switch (FoldedCode(text.substr(0, subject_end))) {
    case Code(U"i"):
    case Code(U"you"):
    case Code(U"he"):
    case Code(U"she"):
    case Code(U"it"):
    case Code(U"we"):
    case Code(U"they"):
    case Code(U"there"):
      break;
    default:
      return std::u32string(text);
  }
  const std::size_t verb_end = WordEnd(text, subject_end + 1);
  if (verb_end == subject_end + 1) return std::u32string(text);
  std::u32string subject(text.substr(0, subject_end));
  std::u32string verb(text.substr(subject_end + 1, verb_end - subject_end - 1));
  const bool capital = IsCapitalLetter(subject[0]);
  if (capital) {
    if (subject != U"I") subject[0] = FoldCase(subject[0]);
    verb[0] = Cp1252Capital(verb[0]);
  }
  // The rest still begins with its own space: "we would be" splits into "we", "would" and " be",
  // giving "would we be".
  return verb + U" " + subject + std::u32string(text.substr(verb_end));
}

}  // namespace parlavo::rules
