#include "engine/rules/english_perfect.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rules/sentence_words.h"
#include "engine/rules/spanish_verbs.h"

namespace parlavo {

using rules::Code;
using rules::DropInto;
using rules::DropLater;
using rules::FirstWord;
using rules::NextWritten;
using rules::Plain;
using rules::ReplaceWord;
using rules::TypedCode;
using rules::VerbReading;
using rules::VerbWord;

namespace {

// The adverbs that may stand between "have" and its participle; those that
// Spanish says before haber go there.
enum class Between { None, Stays, GoesFirst };
Between BetweenHaveAndParticiple(std::uint64_t code) {
  switch (code) {
    case Code(U"never"):
    case Code(U"always"):
    case Code(U"already"):
    case Code(U"not"):
      return Between::GoesFirst;
    case Code(U"ever"):
    case Code(U"just"):
    case Code(U"also"):
    case Code(U"recently"):
    case Code(U"often"):
    case Code(U"still"):
      return Between::Stays;
    default:
      return Between::None;
  }
}

std::vector<WordForms::Analysis>& Scratch() {
  thread_local std::vector<WordForms::Analysis> readings;
  return readings;
}

class PerfectSentence {
 public:
  PerfectSentence(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end)
      : forms_(*options.forms), classes_(*options.classes), batch_(batch), first_(first), end_(end) {}

  void At(std::size_t r, std::uint64_t code) {
    switch (code) {
      case Code(U"have"):
      case Code(U"has"):
      case Code(U"had"):
        Perfect(r);
        HaveTo(r);
        break;
      case Code(U"going"):
        GoingTo(r);
        break;
      case Code(U"used"):
        UsedTo(r);
        break;
      default:
        break;
    }
  }

 private:
  RunRecord& at(std::size_t r) { return batch_.records[r]; }

  // The English verb's lemma where `typed` reads as one of its forms of `tense`.
  std::optional<std::u32string_view> EnglishVerb(std::u32string_view typed, VerbTense tense) {
    forms_.Analyses(Language::English, typed, readings_);
    for (const WordForms::Analysis& reading : readings_)
      if (reading.features.category == WordCategory::Verb && reading.features.tense == tense) return reading.lemma;
    return std::nullopt;
  }
  // The Spanish verb of a record: its translation's lemma, or the English verb's infinitive.
  std::u32string SpanishLemma(const RunRecord& record, std::u32string_view english_lemma) {
    forms_.Analyses(Language::Spanish, FirstWord(batch_, record), readings_);
    for (const WordForms::Analysis& reading : readings_)
      if (reading.features.category == WordCategory::Verb) return std::u32string(reading.lemma);
    for (const std::u32string_view word : {record.word.typed, english_lemma})
      if (!word.empty())
        if (const auto infinitive = classes_.SpanishInfinitive(word)) return std::u32string(*infinitive);
    return {};
  }

  void Perfect(std::size_t have) {
    if (at(have).line_end || !at(have).after.empty()) return;
    std::size_t participle = NextWritten(batch_, have + 1, end_);
    std::optional<std::size_t> adverb;
    if (participle < end_ && BetweenHaveAndParticiple(TypedCode(at(participle))) != Between::None) {
      adverb = participle;
      participle = NextWritten(batch_, participle + 1, end_);
    }
    if (participle == end_ || !at(participle).before.empty() || TypedCode(at(participle)) == Code(U"got")) return;
    const auto english = EnglishVerb(at(participle).word.typed, VerbTense::Participle);
    if (!english) return;
    // The verb rules made "have" a form of tener, or the dictionary gave haber's.
    auto tener = VerbReading(forms_, VerbWord(batch_, at(have)), U"tener", readings_);
    if (!tener) tener = VerbReading(forms_, VerbWord(batch_, at(have)), U"haber", readings_);
    if (!tener) return;
    // "had lost" is "había perdido".
    if (tener->tense == VerbTense::Preterite) tener->tense = VerbTense::Imperfect;
    const auto haber = forms_.Form(Language::Spanish, U"haber", *tener);
    if (!haber) return;
    const std::u32string english_lemma(*english);
    forms_.Analyses(Language::Spanish, FirstWord(batch_, at(participle)), readings_);
    if (!IsParticiple()) {
      const std::u32string lemma = SpanishLemma(at(participle), english_lemma);
      if (lemma.empty()) return;
      const auto form = forms_.Form(Language::Spanish, lemma,
                                    {.category = WordCategory::Verb,
                                     .tense = VerbTense::Participle,
                                     .number = Number::Singular,
                                     .gender = Gender::Masculine});
      if (!form) return;
      ReplaceWord(batch_, at(participle), *form);
    }
    ReplaceWord(batch_, at(have), *haber, true);
    if (!adverb || BetweenHaveAndParticiple(TypedCode(at(*adverb))) != Between::GoesFirst || !Plain(at(have)) ||
        !Plain(at(*adverb)) || *adverb != have + 1)
      return;
    // "Tengo nunca probado": "Nunca he probado"; the sentence's capital stays first.
    const std::u32string_view haber_written = batch_.Value(at(have));
    const bool capital = !haber_written.empty() && IsCapitalLetter(haber_written.front());
    std::swap(at(have).word, at(*adverb).word);
    if (!capital) return;
    for (const std::size_t r : {have, *adverb}) {
      std::u32string written(batch_.Value(at(r)));
      if (written.empty()) continue;
      written.front() = r == have ? Cp1252Capital(written.front()) : Cp1252Small(written.front());
      batch_.SetValue(at(r), written);
    }
  }
  // Whether the last readings asked hold a participle.
  bool IsParticiple() const {
    for (const WordForms::Analysis& reading : readings_)
      if (reading.features.category == WordCategory::Verb && reading.features.tense == VerbTense::Participle)
        return true;
    return false;
  }

  // The verb after "to" ("have to", "going to"): its English infinitive's
  // record, or none.
  std::optional<std::size_t> InfinitiveAfter(std::size_t to) {
    if (to >= end_ || TypedCode(at(to)) != Code(U"to") || !Plain(at(to)) || batch_.Value(at(to)).empty())
      return std::nullopt;
    const std::size_t verb = NextWritten(batch_, to + 1, end_);
    if (verb == end_ || !at(verb).before.empty() || !EnglishVerb(at(verb).word.typed, VerbTense::Infinitive))
      return std::nullopt;
    return verb;
  }

  // "I have to go": "tengo que ir".
  void HaveTo(std::size_t have) {
    const auto verb = InfinitiveAfter(have + 1);
    if (!verb || at(have).line_end || !at(have).after.empty()) return;
    auto tener = VerbReading(forms_, VerbWord(batch_, at(have)), U"tener", readings_);
    if (!tener) tener = VerbReading(forms_, VerbWord(batch_, at(have)), U"haber", readings_);
    if (!tener) return;
    const auto form = forms_.Form(Language::Spanish, U"tener", *tener);
    if (!form) return;
    ReplaceWord(batch_, at(have), *form, true);
    batch_.SetValue(at(have + 1), U"que");
  }

  // "we are going to buy": "vamos a comprar"; "we are going to the market": "vamos al mercado".
  void GoingTo(std::size_t going) {
    if (going == first_ || !Plain(at(going)) || !Plain(at(going - 1))) return;
    switch (TypedCode(at(going - 1))) {
      case Code(U"am"):
      case Code(U"is"):
      case Code(U"are"):
      case Code(U"was"):
      case Code(U"were"):
        break;
      default:
        return;
    }
    RunRecord& be = at(going - 1);
    auto features = VerbReading(forms_, VerbWord(batch_, be), U"estar", readings_);
    if (!features) features = VerbReading(forms_, VerbWord(batch_, be), U"ser", readings_);
    if (!features) return;
    const auto ir = forms_.Form(Language::Spanish, U"ir", *features);
    if (!ir) return;
    const auto verb = InfinitiveAfter(going + 1);
    ReplaceWord(batch_, be, *ir, true);
    // The be's word takes the going's place.
    if (!DropLater(batch_, going - 1, going)) return;
    if (!verb) return;
    batch_.SetValue(at(going + 1), U"a");
    // The verb in its infinitive, where its translation is none ("rent": "alquiler").
    const std::u32string lemma = SpanishLemma(at(*verb), {});
    if (!lemma.empty() && lemma != FirstWord(batch_, at(*verb))) ReplaceWord(batch_, at(*verb), lemma);
  }

  // "I used to bake": the imperfect, "cocía"; "used" and "to" go.
  void UsedTo(std::size_t used) {
    if (used == first_ || used + 2 >= end_ || TypedCode(at(used + 1)) != Code(U"to") || !Plain(at(used)) ||
        !Plain(at(used + 1)))
      return;
    const std::size_t verb = NextWritten(batch_, used + 2, end_);
    if (verb == end_ || !at(verb).before.empty()) return;
    // Its subject: a pronoun or a noun before it ("is used to" and "got used to" are other verbs).
    const RunRecord& before = at(used - 1);
    Subject subject = SubjectOf(before.word.typed);
    if (!subject.applies() && before.after.empty())
      if (const auto noun = classes_.SpanishNoun(batch_.Value(before)))
        subject = {Person::Third, noun->plural ? Number::Plural : Number::Singular};
    if (!subject.applies()) return;
    const auto english = EnglishVerb(at(verb).word.typed, VerbTense::Infinitive);
    if (!english) return;
    const std::u32string lemma = SpanishLemma(at(verb), std::u32string(*english));
    if (lemma.empty()) return;
    const auto form = forms_.Form(Language::Spanish, lemma,
                                  {.category = WordCategory::Verb,
                                   .tense = VerbTense::Imperfect,
                                   .person = subject.person,
                                   .number = subject.number});
    if (!form) return;
    ReplaceWord(batch_, at(verb), *form);
    DropInto(batch_, at(used), at(verb));
    DropInto(batch_, at(used + 1), at(verb));
  }

  const WordForms& forms_;
  const WordClasses& classes_;
  RecordBatch& batch_;
  std::size_t first_, end_;
  // The word forms' scratch, kept from sentence to sentence.
  std::vector<WordForms::Analysis>& readings_ = Scratch();
};

}  // namespace

void ApplyEnglishPerfectAt(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end,
                           std::size_t r, std::uint64_t code) {
  if (!options.forms || !options.classes) return;
  PerfectSentence(options, batch, first, end).At(r, code);
}

}  // namespace parlavo
