#include "engine/rules/english_be.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rules/agreement.h"
#include "engine/rules/english_be_words.h"
#include "engine/rules/sentence_words.h"
#include "engine/rules/spanish_verbs.h"

namespace parlavo {

using rules::Code;
using rules::DropInto;
using rules::DropLater;
using rules::FirstWord;
using rules::FoldedCode;
using rules::InCaseOf;
using rules::IsBetween;
using rules::IsNumber;
using rules::IsPersonPronoun;
using rules::IsPlace;
using rules::IsState;
using rules::IsTimeAmount;
using rules::IsTimeUnit;
using rules::kTener;
using rules::kWeather;
using rules::NextWritten;
using rules::Plain;
using rules::ReplaceWord;
using rules::SameFolded;
using rules::TenerIdiom;
using rules::TypedCode;
using rules::VerbReading;
using rules::VerbWord;

namespace {

using Words = std::initializer_list<std::u32string_view>;

bool OneOf(std::u32string_view typed, Words words) {
  return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) { return SameFolded(typed, word); });
}

enum class BeTense { None, Present, Past };
BeTense BeOf(std::uint64_t code) {
  switch (code) {
    case Code(U"am"):
    case Code(U"is"):
    case Code(U"are"):
    case Code(U"been"):  // "has been": "ha estado"; its tense is have's
      return BeTense::Present;
    case Code(U"was"):
    case Code(U"were"):
      return BeTense::Past;
    default:
      return BeTense::None;
  }
}

std::vector<WordForms::Analysis>& Scratch() {
  thread_local std::vector<WordForms::Analysis> readings;
  return readings;
}

class BeSentence {
 public:
  BeSentence(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end)
      : forms_(*options.forms), classes_(*options.classes), batch_(batch), first_(first), end_(end) {}

  void At(std::size_t r, std::uint64_t code) {
    if (code == Code(U"there"))
      There(r);
    else if (code == Code(U"there's"))
      NoHay(r);
    else if (code == Code(U"ago"))
      Ago(r);
    else if (const BeTense tense = BeOf(code); tense != BeTense::None)
      Be(r, tense);
  }

 private:
  RunRecord& at(std::size_t r) { return batch_.records[r]; }

  // The be's Spanish verb as a form of ser: its features.
  std::optional<WordFeatures> SerOf(std::size_t be) {
    return VerbReading(forms_, VerbWord(batch_, at(be)), U"ser", readings_);
  }
  bool Becomes(std::size_t be, std::u32string_view lemma, const WordFeatures& features) {
    const auto form = forms_.Form(Language::Spanish, lemma, features);
    if (!form) return false;
    ReplaceWord(batch_, at(be), *form, true);
    return true;
  }

  static bool IsHave(std::uint64_t code) {
    return code == Code(U"have") || code == Code(U"has") || code == Code(U"had");
  }
  bool IsGerund(std::u32string_view word) {
    forms_.Analyses(Language::Spanish, word, readings_);
    return std::any_of(readings_.begin(), readings_.end(), [](const WordForms::Analysis& reading) {
      return reading.features.category == WordCategory::Verb && reading.features.tense == VerbTense::Gerund;
    });
  }

  // The weather's hacer is of no person: the third singular.
  static WordFeatures Impersonal(WordFeatures features) {
    features.person = Person::Third;
    features.number = Number::Singular;
    return features;
  }

  // "there is", "there was": hay, había, and "there" goes.
  void There(std::size_t there) {
    if (!Plain(at(there))) return;
    std::size_t be = NextWritten(batch_, there + 1, end_);
    if (be == end_) return;
    const BeTense tense = BeOf(TypedCode(at(be)));
    if (tense == BeTense::None || at(be).line_end) return;
    Hay(there, be, tense);
  }
  void Hay(std::size_t there, std::size_t be, BeTense tense) {
    if (!SerOf(be)) return;
    DropInto(batch_, at(there), at(be));
    ReplaceWord(batch_, at(be), tense == BeTense::Present ? U"hay" : U"había", true);
    NoHay(be);
  }
  // "there is not", "there is no": "no hay".
  void NoHay(std::size_t be) {
    if (!SameFolded(VerbWord(batch_, at(be)), U"hay") && !SameFolded(VerbWord(batch_, at(be)), U"había")) return;
    const std::size_t next = be + 1;
    if (next >= end_ || (TypedCode(at(next)) != Code(U"not") && TypedCode(at(next)) != Code(U"no")) ||
        !SameFolded(batch_.Value(at(next)), U"no") || !Plain(at(be)) || !at(next).before.empty())
      return;
    const std::u32string hay(batch_.Value(at(be)));
    if (!DropLater(batch_, be, next)) return;
    std::u32string written = InCaseOf(U"no ", hay);
    written.push_back(Cp1252Small(hay.front()));
    written.append(hay.substr(1));
    batch_.SetValue(at(next), written);
  }

  // What the be is said of decides its verb, read first from the words as
  // typed: most be's are ser's, and are left before any form is asked.
  enum class Said { Ser, Hay, Estar, Weather, Tener, Age, Born, Gerund, Place, State };

  void Be(std::size_t be, BeTense tense) {
    if (at(be).line_end || !at(be).after.empty()) return;
    std::size_t after = NextWritten(batch_, be + 1, end_);
    if (after == end_) return;
    const bool opens = be == first_;  // a question: "Is there", "Are you"
    // Its subject: the word before it (before "have" of "have been"), or in
    // a question the pronoun after it.
    std::size_t before = be;
    if (before > first_ && TypedCode(at(be)) == Code(U"been") && IsHave(TypedCode(at(before - 1)))) --before;
    std::uint64_t subject = before > first_ ? TypedCode(at(before - 1)) : 0;
    Said said_is = Said::Ser;
    std::optional<std::size_t> very;
    std::size_t said = after;
    std::u32string_view weather;
    const TenerIdiom* idiom = nullptr;
    // "Is there a bus?": "¿Hay un autobús?"
    if (opens && TypedCode(at(after)) == Code(U"there") && Plain(at(after)) &&
        NextWritten(batch_, after + 1, end_) < end_) {
      said_is = Said::Hay;
    } else {
      if (opens && IsPersonPronoun(TypedCode(at(after)))) {
        subject = TypedCode(at(after));
        after = NextWritten(batch_, after + 1, end_);
      }
      said = after;
      while (said < end_ && IsBetween(at(said).word.typed)) {
        if (TypedCode(at(said)) == Code(U"very")) very = said;
        said = NextWritten(batch_, said + 1, end_);
      }
      if (subject == Code(U"where") || subject == Code(U"how")) {
        said_is = Said::Estar;
      } else {
        if (said == end_ || !at(said).before.empty()) return;
        said_is = SaidOf(be, said, subject, weather, idiom);
      }
    }
    if (said_is == Said::Ser) return;
    auto ser = SerOf(be);
    if (!ser) return;
    if (said_is == Said::Hay) {
      batch_.SetValue(at(after), U"");
      at(after).separator = Separator::None;
      ReplaceWord(batch_, at(be), tense == BeTense::Present ? U"hay" : U"había", true);
      return;
    }
    std::optional<std::size_t> noun_subject;
    if (before > first_ && !IsPersonPronoun(subject) && subject != Code(U"it") && at(before - 1).after.empty() &&
        classes_.SpanishNoun(batch_.Value(at(before - 1))))
      noun_subject = before - 1;
    // The subject says the person where the be's form does not ("era": I or he).
    WordFeatures& features = *ser;
    const bool finite = features.tense != VerbTense::Participle && features.tense != VerbTense::Infinitive;
    if (const Subject by = SubjectOf(at(before > first_ ? before - 1 : be).word.typed);
        by.applies() && !opens && finite) {
      features.person = by.person;
      features.number = by.number;
    } else if (noun_subject && finite) {
      // The number stays the be's: the verb rules read it from the English
      // verb, and the noun before it may be another's ("the files of the package are").
      features.person = Person::Third;
    }
    switch (said_is) {
      case Said::Weather:
        if (Becomes(be, U"hacer", Impersonal(features))) {
          ReplaceWord(batch_, at(said), weather);
          if (very) ReplaceWord(batch_, at(*very), U"mucho");
        }
        return;
      case Said::Tener:
        if (Becomes(be, U"tener", features)) {
          ReplaceWord(batch_, at(said), idiom->spanish);
          if (very) ReplaceWord(batch_, at(*very), idiom->feminine ? U"mucha" : U"mucho");
        }
        return;
      case Said::Age:
        if (DropLater(batch_, said + 1, said + 2)) Becomes(be, U"tener", features);
        return;
      case Said::Born: {
        WordFeatures born = features;
        born.tense = VerbTense::Preterite;
        const auto nacer = forms_.Form(Language::Spanish, U"nacer", born);
        // The be's word takes the born's place.
        if (nacer && DropLater(batch_, be, said)) ReplaceWord(batch_, at(said), *nacer, true);
        return;
      }
      case Said::Gerund:
        // An -ing form the verb rules made a gerund ("has been waiting": "ha estado esperando").
        if (IsGerund(FirstWord(batch_, at(said)))) Becomes(be, U"estar", features);
        return;
      case Said::State:
        if (Becomes(be, U"estar", features)) State(said, features, subject, noun_subject);
        return;
      default:  // a place, a where or how
        Becomes(be, U"estar", features);
        return;
    }
  }

  // What the word `said` after the be says, as typed.
  Said SaidOf(std::size_t be, std::size_t said, std::uint64_t subject, std::u32string_view& weather,
              const TenerIdiom*& idiom) {
    const std::u32string_view typed = at(said).word.typed;
    if (subject == Code(U"it"))
      for (const auto& [english, spanish] : kWeather)
        if (SameFolded(typed, english)) {
          weather = spanish;
          return Said::Weather;
        }
    for (const TenerIdiom& tener : kTener)
      if (SameFolded(typed, tener.english) && subject != Code(U"it") && (!tener.person || IsPersonPronoun(subject))) {
        idiom = &tener;
        return Said::Tener;
      }
    // "is twenty years old": "tiene veinte años".
    if (IsNumber(typed))
      return said + 2 < end_ && OneOf(at(said + 1).word.typed, {U"year", U"years"}) &&
                     SameFolded(at(said + 2).word.typed, U"old") && at(said + 1).after.empty() && !at(said + 1).line_end
                 ? Said::Age
                 : Said::Ser;
    // "was born": "nació".
    if (SameFolded(typed, U"born"))
      return said == be + 1 && TypedCode(at(be)) != Code(U"been") ? Said::Born : Said::Ser;
    if (MayBeGerund(typed) && !IsState(typed)) return Said::Gerund;
    const std::size_t next = NextWritten(batch_, said + 1, end_);
    if (IsPlace(typed))
      // "is at least": a measure, not a place.
      return next < end_ && OneOf(at(next).word.typed, {U"least", U"most", U"first", U"last", U"once", U"all"})
                 ? Said::Ser
                 : Said::Place;
    // "is broken by": a passive, ser's.
    if (next < end_ && TypedCode(at(next)) == Code(U"by")) return Said::Ser;
    return IsState(typed) ? Said::State : Said::Ser;
  }

  // The word of a state after estar: a verb's infinitive ("open": "abrir")
  // is its participle ("abierto"), and it takes the subject's gender and
  // number, a noun's or a plural pronoun's ("estamos cansados").
  void State(std::size_t said, const WordFeatures& ser, std::uint64_t subject,
             std::optional<std::size_t> noun_subject) {
    RunRecord& record = at(said);
    const std::u32string_view value = batch_.Value(record);
    if (value.empty() || value.find(U' ') != std::u32string_view::npos) return;
    // Only an adjective or a participle agrees ("fuera" stays).
    bool agrees = false;
    forms_.Analyses(Language::Spanish, value, readings_);
    for (const WordForms::Analysis& reading : readings_) {
      const WordFeatures& features = reading.features;
      agrees |= features.category == WordCategory::Adjective ||
                (features.category == WordCategory::Verb && features.tense == VerbTense::Participle);
      if (features.category == WordCategory::Verb && features.tense == VerbTense::Infinitive) {
        if (const auto participle = forms_.Form(Language::Spanish, reading.lemma,
                                                {.category = WordCategory::Verb,
                                                 .tense = VerbTense::Participle,
                                                 .number = Number::Singular,
                                                 .gender = Gender::Masculine}))
          ReplaceWord(batch_, record, *participle);
        agrees = true;
        break;
      }
    }
    if (!agrees) return;
    if (noun_subject) {
      AgreeAdjective(classes_, batch_, at(*noun_subject), record);
      return;
    }
    const bool feminine = subject == Code(U"she");
    const bool plural = subject == Code(U"we") || subject == Code(U"they") ||
                        (!IsPersonPronoun(subject) && ser.number == Number::Plural);
    std::u32string written(batch_.Value(record));
    if (feminine && FoldCase(written.back()) == U'o') {
      written.back() = IsCapitalLetter(written.back()) ? U'A' : U'a';
      batch_.SetValue(record, written);
      return;
    }
    if (!plural) return;
    std::u32string& plural_form = written;
    const char32_t last = FoldCase(plural_form.back());
    if (last == U'o' || last == U'e' || last == U'a')
      plural_form.push_back(IsCapitalLetter(plural_form.back()) ? U'S' : U's');
    else if (last == U'l' || last == U'r' || last == U'n' || last == U'd')
      plural_form.append(IsCapitalLetter(plural_form.back()) ? U"ES" : U"es");
    else
      return;
    batch_.SetValue(record, plural_form);
  }

  // "three days ago": "hace tres días"; the words change places, the marks stay.
  void Ago(std::size_t ago) {
    if (ago < first_ + 2 || !at(ago).before.empty() || !SameFolded(batch_.Value(at(ago)), U"hace")) return;
    std::size_t unit = ago - 1;
    if (!IsTimeUnit(at(unit).word.typed) || !Plain(at(unit))) return;
    std::size_t start = unit;
    while (start > first_ && unit - start < 3 && IsTimeAmount(at(start - 1).word.typed) && Plain(at(start - 1)))
      --start;
    if (start == unit) return;
    const std::u32string_view opening = batch_.Value(at(start));
    const bool capital = !opening.empty() && IsCapitalLetter(opening.front());
    for (std::size_t r = ago; r > start; --r) std::swap(at(r).word, at(r - 1).word);
    if (capital) {
      std::u32string moved(batch_.Value(at(start + 1)));
      if (!moved.empty()) moved.front() = Cp1252Small(moved.front());
      batch_.SetValue(at(start + 1), moved);
      std::u32string hace(batch_.Value(at(start)));
      if (!hace.empty()) hace.front() = Cp1252Capital(hace.front());
      batch_.SetValue(at(start), hace);
    }
  }

  const WordForms& forms_;
  const WordClasses& classes_;
  RecordBatch& batch_;
  std::size_t first_, end_;
  // The word forms' scratch, kept from sentence to sentence.
  std::vector<WordForms::Analysis>& readings_ = Scratch();
};

}  // namespace

void ApplyEnglishBeAt(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end, std::size_t r,
                      std::uint64_t code) {
  if (!options.forms || !options.classes) return;
  BeSentence(options, batch, first, end).At(r, code);
}

}  // namespace parlavo
