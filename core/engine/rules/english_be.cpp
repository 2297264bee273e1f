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

namespace parlavo {

using rules::Code;
using rules::DropInto;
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
      return BeTense::Present;
    case Code(U"was"):
    case Code(U"were"):
      return BeTense::Past;
    default:
      return BeTense::None;
  }
}

// The record `r` goes; where it carries the sentence's closing mark, the
// word before it goes in its place and it takes that one's place.
bool DropWord(RecordBatch& batch, std::size_t before, std::size_t r) {
  RunRecord& record = batch.records[r];
  if (Plain(record)) {
    DropInto(batch, record, batch.records[before]);
    return true;
  }
  if (before + 1 != r || !record.before.empty() || !Plain(batch.records[before])) return false;
  std::swap(batch.records[before].word, record.word);
  DropInto(batch, batch.records[before], record);
  return true;
}

class BeSentence {
 public:
  BeSentence(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end)
      : forms_(*options.forms), classes_(*options.classes), batch_(batch), first_(first), end_(end) {}

  void Apply() {
    for (std::size_t r = first_; r < end_; ++r) {
      const std::uint64_t code = TypedCode(batch_.records[r]);
      if (code == Code(U"there"))
        There(r);
      else if (code == Code(U"ago"))
        Ago(r);
      else if (const BeTense tense = BeOf(code); tense != BeTense::None)
        Be(r, tense);
    }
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
    // "there is not": "no hay".
    const std::size_t next = NextWritten(batch_, be + 1, end_);
    if (next < end_ && (TypedCode(at(next)) == Code(U"not") || TypedCode(at(next)) == Code(U"no")) && Plain(at(next)) &&
        Plain(at(be)) && SameFolded(batch_.Value(at(next)), U"no")) {
      const std::u32string_view hay = batch_.Value(at(be));
      std::u32string written = InCaseOf(U"no ", hay);
      written.push_back(Cp1252Small(hay.front()));
      written.append(hay.substr(1));
      batch_.SetValue(at(next), U"");
      at(next).separator = Separator::None;
      batch_.SetValue(at(be), written);
    }
  }

  void Be(std::size_t be, BeTense tense) {
    if (at(be).line_end || !at(be).after.empty()) return;
    std::size_t after = NextWritten(batch_, be + 1, end_);
    if (after == end_) return;
    const bool opens = NextWritten(batch_, first_, end_) == be;
    // "Is there a bus?": "¿Hay un autobús?"
    if (opens && TypedCode(at(after)) == Code(U"there") && Plain(at(after)) &&
        NextWritten(batch_, after + 1, end_) < end_) {
      if (!SerOf(be)) return;
      batch_.SetValue(at(after), U"");
      at(after).separator = Separator::None;
      ReplaceWord(batch_, at(be), tense == BeTense::Present ? U"hay" : U"había", true);
      return;
    }
    const auto ser = SerOf(be);
    if (!ser) return;
    // Its subject: the word before it, or in a question the pronoun after it.
    std::uint64_t subject = be > first_ ? TypedCode(at(be - 1)) : 0;
    std::optional<std::size_t> noun_subject;
    if (be > first_ && !IsPersonPronoun(subject) && subject != Code(U"it") && at(be - 1).after.empty() &&
        classes_.SpanishNoun(batch_.Value(at(be - 1))))
      noun_subject = be - 1;
    if (opens && IsPersonPronoun(TypedCode(at(after)))) {
      subject = TypedCode(at(after));
      after = NextWritten(batch_, after + 1, end_);
    }
    if (subject == Code(U"where") || subject == Code(U"how")) {
      Becomes(be, U"estar", *ser);
      return;
    }
    std::optional<std::size_t> very;
    std::size_t said = after;
    while (said < end_ && IsBetween(at(said).word.typed)) {
      if (TypedCode(at(said)) == Code(U"very")) very = said;
      said = NextWritten(batch_, said + 1, end_);
    }
    if (said == end_ || !at(said).before.empty()) return;
    const std::u32string_view typed = at(said).word.typed;
    if (subject == Code(U"it"))
      for (const auto& [english, spanish] : kWeather)
        if (SameFolded(typed, english) && Becomes(be, U"hacer", Impersonal(*ser))) {
          ReplaceWord(batch_, at(said), spanish);
          if (very) ReplaceWord(batch_, at(*very), U"mucho");
          return;
        }
    for (const TenerIdiom& idiom : kTener)
      if (SameFolded(typed, idiom.english) && subject != Code(U"it") && (!idiom.person || IsPersonPronoun(subject)) &&
          Becomes(be, U"tener", *ser)) {
        ReplaceWord(batch_, at(said), idiom.spanish);
        if (very) ReplaceWord(batch_, at(*very), idiom.feminine ? U"mucha" : U"mucho");
        return;
      }
    // "is twenty years old": "tiene veinte años".
    if (IsNumber(typed) && said + 2 < end_ && OneOf(at(said + 1).word.typed, {U"year", U"years"}) &&
        SameFolded(at(said + 2).word.typed, U"old") && at(said + 1).after.empty() && !at(said + 1).line_end) {
      if (DropWord(batch_, said + 1, said + 2)) Becomes(be, U"tener", *ser);
      return;
    }
    if (IsPlace(typed)) {
      // "is at least": a measure, not a place.
      const std::size_t next = NextWritten(batch_, said + 1, end_);
      if (next < end_ && OneOf(at(next).word.typed, {U"least", U"most", U"first", U"last", U"once", U"all"})) return;
      Becomes(be, U"estar", *ser);
      return;
    }
    // "is broken by": a passive, ser's.
    const std::size_t next = NextWritten(batch_, said + 1, end_);
    if (next < end_ && TypedCode(at(next)) == Code(U"by")) return;
    if (IsState(typed) && Becomes(be, U"estar", *ser)) State(said, *ser, noun_subject);
  }

  // The word of a state after estar: a verb's infinitive ("open": "abrir")
  // is its participle ("abierto"), and it takes the subject's gender and
  // number, a noun's or a plural pronoun's ("estamos cansados").
  void State(std::size_t said, const WordFeatures& ser, std::optional<std::size_t> noun_subject) {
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
    if (ser.number != Number::Plural) return;
    std::u32string plural(batch_.Value(record));
    const char32_t last = FoldCase(plural.back());
    if (last == U'o' || last == U'e' || last == U'a')
      plural.push_back(IsCapitalLetter(plural.back()) ? U'S' : U's');
    else if (last == U'l' || last == U'r' || last == U'n' || last == U'd')
      plural.append(IsCapitalLetter(plural.back()) ? U"ES" : U"es");
    else
      return;
    batch_.SetValue(record, plural);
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
  std::vector<WordForms::Analysis> readings_;
};

}  // namespace

void ApplyEnglishBe(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end) {
  if (!options.forms || !options.classes) return;
  BeSentence(options, batch, first, end).Apply();
}

}  // namespace parlavo
