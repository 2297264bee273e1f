#include "engine/rules/questions.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/word_forms.h"
#include "engine/rules/question_words.h"
#include "engine/rules/rule_text.h"
#include "engine/rules/spanish_verbs.h"
#include "engine/rules/tenses.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::Code;
using rules::FoldedCode;
using rules::InCaseOf;
using rules::LooksInfinitive;
using rules::WordEnd;

namespace {

enum class Kind : std::uint8_t { None, Do, Have, Modal, Will, Be };
struct Auxiliary {
  Kind kind = Kind::None;
  VerbTense tense = VerbTense::None;  // what it says of the verb's tense
  bool negative = false;              // its translation holds the "no" ("don't": "no")
};

Auxiliary AuxiliaryOf(std::uint64_t code) {
  switch (code) {
    case Code(U"do"):
    case Code(U"does"):
      return {Kind::Do, VerbTense::Present};
    case Code(U"don't"):
    case Code(U"doesn't"):
      return {Kind::Do, VerbTense::Present, true};
    case Code(U"did"):
      return {Kind::Do, VerbTense::Preterite};
    case Code(U"didn't"):
      return {Kind::Do, VerbTense::Preterite, true};
    case Code(U"have"):
    case Code(U"has"):
      return {Kind::Have, VerbTense::Present};
    case Code(U"haven't"):
    case Code(U"hasn't"):
      return {Kind::Have, VerbTense::Present, true};
    case Code(U"had"):
      return {Kind::Have, VerbTense::Imperfect};
    case Code(U"hadn't"):
      return {Kind::Have, VerbTense::Imperfect, true};
    case Code(U"can"):
    case Code(U"could"):
    case Code(U"should"):
    case Code(U"must"):
    case Code(U"may"):
    case Code(U"might"):
      return {Kind::Modal};
    case Code(U"can't"):
    case Code(U"couldn't"):
    case Code(U"mustn't"):
      return {Kind::Modal, VerbTense::None, true};
    case Code(U"will"):
      return {Kind::Will, VerbTense::Future};
    case Code(U"won't"):
      return {Kind::Will, VerbTense::Future, true};
    case Code(U"would"):
      return {Kind::Will, VerbTense::Conditional};
    case Code(U"wouldn't"):
      return {Kind::Will, VerbTense::Conditional, true};
    case Code(U"am"):
    case Code(U"is"):
    case Code(U"are"):
      return {Kind::Be, VerbTense::Present};
    case Code(U"isn't"):
    case Code(U"aren't"):
      return {Kind::Be, VerbTense::Present, true};
    case Code(U"was"):
    case Code(U"were"):
      return {Kind::Be, VerbTense::Imperfect};
    case Code(U"wasn't"):
    case Code(U"weren't"):
      return {Kind::Be, VerbTense::Imperfect, true};
    default:
      return {};
  }
}

// A be before "going", contracted with its subject or not ("I'm going to").
bool IsBe(std::uint64_t code) {
  switch (code) {
    case Code(U"i'm"):
    case Code(U"you're"):
    case Code(U"we're"):
    case Code(U"they're"):
    case Code(U"he's"):
    case Code(U"she's"):
    case Code(U"it's"):
      return true;
    default:
      return AuxiliaryOf(code).kind == Kind::Be;
  }
}

std::uint64_t CodeAt(const RecordBatch& batch, std::size_t r) { return FoldedCode(batch.records[r].word.typed); }
bool Open(const RunRecord& record) { return !record.line_end && record.after.empty(); }
WordClasses::Kind ClassAt(const WordClasses& classes, const RecordBatch& batch, std::size_t r) {
  return classes.Of(Direction::EnglishToSpanish, batch.records[r].word.typed);
}

void Drop(RecordBatch& batch, RunRecord& record) {
  batch.SetValue(record, U"");
  record.separator = Separator::None;
}

// The first word of a record's translation past a "no" ("no es": "es"), as
// [begin, end); empty where there is none.
std::pair<std::size_t, std::size_t> VerbWord(std::u32string_view value) {
  const auto is_letter = [](char32_t c) { return IsSmallLetter(c) || IsCapitalLetter(c); };
  for (std::size_t begin = 0; begin < value.size();) {
    if (!is_letter(value[begin])) {
      ++begin;
      continue;
    }
    const std::size_t end = WordEnd(value, begin);
    if (FoldedCode(value.substr(begin, end - begin)) != Code(U"no")) return {begin, end};
    begin = end;
  }
  return {value.size(), value.size()};
}

// The verb's word of a record made `form` of the Spanish lemma the
// translation, the English verb or the classes give; false where none does.
bool SetForm(const WordForms& forms, const WordClasses& classes, RecordBatch& batch, RunRecord& record,
             std::u32string_view lemma, const WordFeatures& features) {
  const auto [begin, end] = VerbWord(batch.Value(record));
  if (begin == end) return false;
  thread_local std::vector<WordForms::Analysis> readings;
  const std::u32string_view spanish = batch.Value(record).substr(begin, end - begin);
  std::u32string chosen(lemma);
  if (chosen.empty()) {
    forms.Analyses(Language::Spanish, spanish, readings);
    for (const WordForms::Analysis& reading : readings)
      if (reading.features.category == WordCategory::Verb) {
        chosen = reading.lemma;
        break;
      }
  }
  if (chosen.empty()) {
    forms.Analyses(Language::English, record.word.typed, readings);
    for (const std::u32string_view english : {record.word.typed, readings.empty() ? U"" : readings[0].lemma})
      if (chosen.empty() && !english.empty())
        if (const auto infinitive = classes.SpanishInfinitive(english)) chosen = *infinitive;
  }
  if (chosen.empty()) return false;
  const auto form = forms.Form(Language::Spanish, chosen, features);
  if (!form) return false;
  batch.ReplaceInValue(record, begin, end, InCaseOf(*form, spanish));
  return true;
}

// The verb after a modal or "to" is its infinitive.
void MakeInfinitive(const WordForms& forms, const WordClasses& classes, RecordBatch& batch, RunRecord& record) {
  const auto [begin, end] = VerbWord(batch.Value(record));
  if (begin == end || LooksInfinitive(batch.Value(record).substr(begin, end - begin))) return;
  if (const auto infinitive = classes.SpanishInfinitive(record.word.typed)) {
    batch.ReplaceInValue(record, begin, end, InCaseOf(*infinitive, batch.Value(record).substr(begin, end - begin)));
    return;
  }
  SetForm(forms, classes, batch, record, U"", {.category = WordCategory::Verb, .tense = VerbTense::Infinitive});
}

bool IsParticiple(const WordForms& forms, std::u32string_view typed) {
  thread_local std::vector<WordForms::Analysis> readings;
  forms.Analyses(Language::English, typed, readings);
  for (const WordForms::Analysis& reading : readings)
    if (reading.features.category == WordCategory::Verb && reading.features.tense == VerbTense::Participle) return true;
  return false;
}

// A Spanish infinitive, by its ending or its forms ("ser", "ir").
bool IsInfinitive(const WordForms& forms, std::u32string_view word) {
  if (LooksInfinitive(word)) return true;
  thread_local std::vector<WordForms::Analysis> readings;
  forms.Analyses(Language::Spanish, word, readings);
  for (const WordForms::Analysis& reading : readings)
    if (reading.features.category == WordCategory::Verb && reading.features.tense == VerbTense::Infinitive) return true;
  return false;
}

// "be going to" and a verb: the be becomes ir in its person and tense, "to"
// is "a", the verb its infinitive ("I'm going to eat": "voy a comer").
bool GoingTo(const RunOptions& options, RecordBatch& batch, std::size_t be, std::size_t going, std::size_t end) {
  if (going + 1 >= end || CodeAt(batch, going + 1) != Code(U"to") || !Open(batch.records[going]) ||
      !Open(batch.records[be]))
    return false;
  RunRecord& to = batch.records[going + 1];
  // "to" and its verb may be one phrase ("to make": "para hacer"): its first word is the "to".
  const std::u32string_view phrase = batch.Value(to);
  const std::size_t to_end = WordEnd(phrase, 0), verb_begin = std::min(phrase.size(), to_end + 1);
  const bool joined = to_end > 0 && verb_begin < phrase.size() &&
                      IsInfinitive(*options.forms, phrase.substr(verb_begin, WordEnd(phrase, verb_begin) - verb_begin));
  RunRecord* verb = joined ? nullptr : going + 2 < end && Open(to) ? &batch.records[going + 2] : nullptr;
  if (!joined && (!verb || (ClassAt(*options.classes, batch, going + 2) != WordClasses::Kind::Verb &&
                            !LooksInfinitive(batch.Value(*verb).substr(0, WordEnd(batch.Value(*verb), 0))))))
    return false;
  RunRecord& record = batch.records[be];
  const auto [begin, end_word] = VerbWord(batch.Value(record));
  thread_local std::vector<WordForms::Analysis> readings;
  options.forms->Analyses(Language::Spanish, batch.Value(record).substr(begin, end_word - begin), readings);
  for (const WordForms::Analysis& reading : readings)
    if (reading.features.category == WordCategory::Verb && (reading.lemma == U"ser" || reading.lemma == U"estar")) {
      const WordFeatures features = reading.features;
      if (!SetForm(*options.forms, *options.classes, batch, record, U"ir", features)) return false;
      Drop(batch, batch.records[going]);
      if (joined) {
        batch.ReplaceInValue(to, 0, to_end, U"a");
      } else {
        batch.SetValue(to, U"a");
        MakeInfinitive(*options.forms, *options.classes, batch, *verb);
      }
      return true;
    }
  return false;
}

// The translation of a subject pronoun alone, or none where a rule took it.
bool IsPronounValue(std::u32string_view value) {
  static constexpr std::u32string_view kPronouns[] = {
      U"yo",       U"tú",       U"usted",    U"él",      U"ella",  U"ello",  U"lo",  U"la",  U"nosotros",
      U"nosotras", U"vosotros", U"vosotras", U"ustedes", U"ellos", U"ellas", U"eso", U"esto"};
  if (value.empty()) return true;
  for (const std::u32string_view pronoun : kPronouns)
    if (rules::SameFolded(value, pronoun)) return true;
  return false;
}

// The verb after a noun subject (its determiners, adjectives and nouns) of
// "do" in a question; `end` where there is none within a few words.
std::size_t VerbAfterNoun(const WordClasses& classes, const RecordBatch& batch, std::size_t subject, std::size_t end) {
  for (std::size_t r = subject + 1; r < end && r <= subject + 4; ++r) {
    if (!Open(batch.records[r - 1])) return end;
    if (ClassAt(classes, batch, r - 1) != WordClasses::Kind::Noun) continue;
    // A noun that ends the sentence after a noun is its verb ("do these shoes cost").
    const WordClasses::Kind kind = ClassAt(classes, batch, r);
    const std::u32string_view after = batch.records[r].after;
    if (kind == WordClasses::Kind::Verb ||
        ((kind == WordClasses::Kind::Noun || after.find(U'?') != after.npos) && (r + 1 == end || !after.empty())))
      return r;
  }
  return end;
}

// The auxiliary at `at` before its subject: see the header. Returns whether
// the question was made.
bool Invert(const RunOptions& options, RecordBatch& batch, std::size_t at, std::size_t end) {
  const Auxiliary auxiliary = AuxiliaryOf(CodeAt(batch, at));
  const WordForms& forms = *options.forms;
  const WordClasses& classes = *options.classes;
  if (auxiliary.kind == Kind::None || at + 1 >= end || !Open(batch.records[at])) return false;
  std::size_t subject_at = at + 1, verb = at + 2;
  Subject subject = SubjectOf(batch.records[subject_at].word.typed);
  // A phrase that begins with the pronoun ("you know": "sabe") is no subject alone.
  const bool pronoun = subject.applies() && IsPronounValue(batch.Value(batch.records[subject_at]));
  if (subject.applies() && !pronoun) {
    if (auxiliary.kind != Kind::Do && auxiliary.kind != Kind::Will) return false;
    verb = subject_at;  // the phrase holds the verb: "do you know", "sabe"
  } else if (!pronoun) {
    if (auxiliary.kind != Kind::Do || auxiliary.negative) return false;
    verb = VerbAfterNoun(classes, batch, subject_at, end);
    if (verb == end) return false;
    subject = NounSubjectBefore(classes, batch, verb);
    subject.person = Person::Third;
    if (CodeAt(batch, at) == Code(U"does") || subject.number == Number::None) subject.number = Number::Singular;
    if (CodeAt(batch, at) == Code(U"do")) subject.number = Number::Plural;
  } else if (verb >= end || !Open(batch.records[subject_at])) {
    return false;
  } else if (IsAdverbBeforeVerb(CodeAt(batch, verb)) || CodeAt(batch, verb) == Code(U"ever")) {
    if (!Open(batch.records[verb]) || ++verb == end) return false;  // "have you ever seen"
  }
  subject.noun = false;
  RunRecord& aux = batch.records[at];
  // The auxiliary's own word, where it takes the person ("no puede": "puede").
  if ((auxiliary.kind == Kind::Modal || auxiliary.kind == Kind::Be) &&
      VerbWord(batch.Value(aux)).first == batch.Value(aux).size())
    return false;
  const std::u32string_view verb_typed = verb == subject_at ? U"" : batch.records[verb].word.typed;
  if (VerbWord(batch.Value(batch.records[verb])).first == batch.Value(batch.records[verb]).size()) return false;
  switch (auxiliary.kind) {
    case Kind::Do:
      subject.tense = auxiliary.tense;
      // "what do you do": the verb "do" is read by its translation, as no "do" between.
      ApplySubject(forms, classes, subject, Tense::None,
                   AuxiliaryOf(FoldedCode(verb_typed)).kind == Kind::Do ? U"" : verb_typed, batch, verb);
      if (!auxiliary.negative) Drop(batch, aux);
      break;
    case Kind::Have:
      if (!IsParticiple(forms, verb_typed) || !SetForm(forms, classes, batch, aux, U"haber",
                                                       {.category = WordCategory::Verb,
                                                        .tense = auxiliary.tense,
                                                        .person = subject.person,
                                                        .number = subject.number}))
        return false;
      SetForm(forms, classes, batch, batch.records[verb], U"",
              {.category = WordCategory::Verb,
               .tense = VerbTense::Participle,
               .number = Number::Singular,
               .gender = Gender::Masculine});
      break;
    case Kind::Modal:
      ApplySubject(forms, classes, subject, Tense::None, aux.word.typed, batch, at);
      MakeInfinitive(forms, classes, batch, batch.records[verb]);
      break;
    case Kind::Will:
      ApplySubject(forms, classes, subject, auxiliary.tense == VerbTense::Future ? Tense::Future : Tense::Conditional,
                   verb_typed, batch, verb);
      if (!auxiliary.negative) Drop(batch, aux);
      break;
    case Kind::Be:
      if (verb != at + 2) return false;
      if (CodeAt(batch, verb) == Code(U"going")) {
        ApplySubject(forms, classes, subject, Tense::None, aux.word.typed, batch, at);
        if (!GoingTo(options, batch, at, verb, end)) return false;
      } else if (MayBeGerund(verb_typed)) {
        // The be's word next to its -ing form, as "we are working" has it.
        ApplySubject(forms, classes, subject, Tense::None, aux.word.typed, batch, at);
        std::swap(batch.records[at].word, batch.records[subject_at].word);
        std::swap(batch.records[at].separator, batch.records[subject_at].separator);
        std::swap(subject_at, at);
        ApplyProgressive(forms, classes, verb_typed, batch, verb);
      } else {
        return false;  // be and what it says of its subject are another rule's
      }
      break;
    case Kind::None:
      return false;
  }
  if (pronoun) Drop(batch, batch.records[subject_at]);
  return true;
}

// The first letters of the question words, the auxiliaries and "going":
// a run asks no more of most words.
bool MayAsk(char32_t c) {
  switch (c | 0x20) {
    case U'w':
    case U'h':
    case U'd':
    case U'c':
    case U's':
    case U'm':
    case U'a':
    case U'i':
    case U'g':
      return c < 128;
    default:
      return false;
  }
}

bool OpensClause(const RecordBatch& batch, std::size_t first, std::size_t r) {
  if (r == first) return true;
  const RunRecord& before = batch.records[r - 1];
  if (before.after.find_first_of(U",;:") != std::u32string_view::npos) return true;
  const std::uint64_t code = FoldedCode(before.word.typed);
  return code == Code(U"and") || code == Code(U"but") || code == Code(U"or") || code == Code(U"so");
}

// Where the first letter of the sentence's translation is, as a record and
// a place in its value; `end` where there is none.
std::pair<std::size_t, std::size_t> FirstLetter(const RecordBatch& batch, std::size_t first, std::size_t end) {
  for (std::size_t r = first; r < end; ++r) {
    const std::u32string_view value = batch.Value(batch.records[r]);
    for (std::size_t i = 0; i < value.size(); ++i)
      if (IsCapitalLetter(value[i]) || IsSmallLetter(value[i])) return {r, i};
  }
  return {end, 0};
}

bool StartsWithCapital(const RecordBatch& batch, std::size_t first, std::size_t end) {
  const auto [r, i] = FirstLetter(batch, first, end);
  return r < end && IsCapitalLetter(batch.Value(batch.records[r])[i]);
}

// The sentence's first letter made a capital, within the sentence.
void CapitalizeFirst(RecordBatch& batch, std::size_t first, std::size_t end) {
  const auto [r, i] = FirstLetter(batch, first, end);
  if (r == end) return;
  const char32_t capital = Cp1252Capital(batch.Value(batch.records[r])[i]);
  batch.ReplaceInValue(batch.records[r], i, i + 1, std::u32string(1, capital));
}

}  // namespace

bool IsAuxiliary(std::uint64_t code) { return AuxiliaryOf(code).kind != Kind::None; }

void ApplyQuestions(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end) {
  if (!options.classes || first >= end) return;
  const WordClasses& classes = *options.classes;
  const bool asks = batch.records[end - 1].after.find(U'?') != std::u32string_view::npos;
  bool searched_indirect = false, capital = false, changed = false;
  for (std::size_t r = first; r < end; ++r) {
    const std::u32string_view typed = batch.records[r].word.typed;
    if (typed.size() > 8 || typed.size() < 2 || !MayAsk(typed.front())) continue;
    const std::uint64_t code = FoldedCode(typed);
    if (code == 0) continue;
    if (code == Code(U"going") && r > first && options.forms) {
      if (IsBe(CodeAt(batch, r - 1))) GoingTo(options, batch, r - 1, r, end);  // never the sentence's first word
      continue;
    }
    const bool question_word = IsQuestionWord(code);
    if (!question_word && !IsAuxiliary(code)) continue;
    // What the sentence opens with, before a word that opens it may go.
    if (!changed) capital = StartsWithCapital(batch, first, end);
    changed = true;
    if (question_word && !searched_indirect) {
      AccentIndirectQuestions(classes, batch, first, end);
      searched_indirect = true;
    }
    if (!OpensClause(batch, first, r)) continue;
    const std::size_t phrase_end = QuestionPhraseEnd(classes, batch, r, end);
    const bool inverted = phrase_end < end && options.forms && Invert(options, batch, phrase_end, end);
    if (phrase_end > r && (inverted || asks || (phrase_end < end && IsAuxiliary(CodeAt(batch, phrase_end)))))
      AccentQuestionPhrase(classes, batch, r, phrase_end, end);
  }
  if (changed && capital && !StartsWithCapital(batch, first, end)) CapitalizeFirst(batch, first, end);
}

}  // namespace parlavo
