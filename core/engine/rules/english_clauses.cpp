#include "engine/rules/english_clauses.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/english_verbs.h"
#include "engine/rules/infinitives.h"
#include "engine/rules/little_words.h"
#include "engine/rules/rule_text.h"
#include "engine/rules/subjects.h"
#include "text/accent_fold.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::Code;
using rules::FoldedCode;
using rules::SameFolded;

namespace {

enum class Small : std::uint8_t {
  Unasked,
  Other,
  QuestionWord,  // dónde, qué...
  QuestionNoun,  // qué, cuál, cuánto: may take a noun after it
  AskingWord,    // donde, cuando, como, quien: a question word in a question, else a conjunction
  AskingNoun,    // que, cual, cuanto: the same
  Preposition,
  Determiner,  // an article, a possessive, a demonstrative
  Weekday,
  TimeAdverb,
  Pronoun,  // a subject pronoun
  Clitic,
  Conjunction,
  No,
  Never,
  Neither,
  Nothing,
  Nobody,
  NoOne,  // ningún, ninguno, ninguna
};

// Question words in their accents: the unaccented ("donde", "que") are
// question words only in a sentence known to be a question.
Small ClassifyFolded(std::uint64_t code, bool accented);

Small Classify(std::u32string_view typed) {
  // Compared with their accents folded, and told apart by them where two differ ("tú", "tu").
  if (typed.size() > 8) return SameFolded(typed, U"miércoles") ? Small::Weekday : Small::Other;
  char32_t letters[8];
  bool accented = false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char32_t c = typed[i];
    letters[i] = c < 128 ? c : FoldAccent(FoldCase(c));
    accented |= c >= 128 && letters[i] < 128;
  }
  const std::uint64_t code = FoldedCode(std::u32string_view(letters, typed.size()));
  const Small small = ClassifyFolded(code, accented);
  // An accent makes another word of an article or a preposition: "está", "dé".
  if (accented && (small == Small::Determiner || small == Small::Conjunction ||
                   (small == Small::Preposition && code != Code(U"despues"))))
    return Small::Other;
  return small;
}

Small ClassifyFolded(std::uint64_t code, bool accented) {
  switch (code) {
    case Code(U"donde"):
    case Code(U"adonde"):
    case Code(U"cuando"):
    case Code(U"como"):
    case Code(U"quien"):
    case Code(U"quienes"):
      return accented ? Small::QuestionWord : Small::AskingWord;
    case Code(U"que"):
    case Code(U"cual"):
    case Code(U"cuales"):
    case Code(U"cuanto"):
    case Code(U"cuanta"):
    case Code(U"cuantos"):
    case Code(U"cuantas"):
      return accented ? Small::QuestionNoun : Small::AskingNoun;
    case Code(U"a"):
    case Code(U"al"):
    case Code(U"con"):
    case Code(U"de"):
    case Code(U"del"):
    case Code(U"desde"):
    case Code(U"durante"):
    case Code(U"en"):
    case Code(U"entre"):
    case Code(U"hacia"):
    case Code(U"hasta"):
    case Code(U"para"):
    case Code(U"por"):
    case Code(U"sin"):
    case Code(U"sobre"):
    case Code(U"tras"):
    case Code(U"despues"):
    case Code(U"antes"):
      return Small::Preposition;
    case Code(U"el"):
      return accented ? Small::Pronoun : Small::Determiner;
    case Code(U"la"):
    case Code(U"los"):
    case Code(U"las"):
    case Code(U"un"):
    case Code(U"una"):
    case Code(U"unos"):
    case Code(U"unas"):
    case Code(U"mi"):
    case Code(U"mis"):
    case Code(U"tu"):
      return accented ? Small::Pronoun : Small::Determiner;
    case Code(U"tus"):
    case Code(U"su"):
    case Code(U"sus"):
    case Code(U"nuestro"):
    case Code(U"nuestra"):
    case Code(U"este"):
    case Code(U"esta"):
    case Code(U"estos"):
    case Code(U"estas"):
    case Code(U"ese"):
    case Code(U"esa"):
    case Code(U"esos"):
    case Code(U"esas"):
    case Code(U"todo"):
    case Code(U"toda"):
    case Code(U"todos"):
    case Code(U"todas"):
    case Code(U"cada"):
    case Code(U"esto"):
    case Code(U"eso"):
    case Code(U"aquello"):
      return Small::Determiner;
    case Code(U"lunes"):
    case Code(U"martes"):
    case Code(U"jueves"):
    case Code(U"viernes"):
    case Code(U"sabado"):
    case Code(U"sabados"):
    case Code(U"domingo"):
    case Code(U"domingos"):
      return Small::Weekday;
    case Code(U"ayer"):
    case Code(U"hoy"):
    case Code(U"manana"):
    case Code(U"anoche"):
    case Code(U"ahora"):
    case Code(U"luego"):
    case Code(U"entonces"):
    case Code(U"siempre"):
    case Code(U"todavia"):
    case Code(U"tambien"):
    case Code(U"aqui"):
    case Code(U"alli"):
    case Code(U"pronto"):
    case Code(U"ya"):
      return Small::TimeAdverb;
    case Code(U"yo"):
    case Code(U"ella"):
    case Code(U"usted"):
    case Code(U"ustedes"):
    case Code(U"ellos"):
    case Code(U"ellas"):
    case Code(U"nosotros"):
    case Code(U"nosotras"):
    case Code(U"vosotros"):
    case Code(U"vosotras"):
      return Small::Pronoun;
    case Code(U"se"):
    case Code(U"te"):
      return accented ? Small::Other : Small::Clitic;  // "sé", "té"
    case Code(U"me"):
    case Code(U"nos"):
    case Code(U"os"):
    case Code(U"lo"):
    case Code(U"le"):
    case Code(U"les"):
      return Small::Clitic;
    case Code(U"y"):
    case Code(U"e"):
    case Code(U"o"):
    case Code(U"pero"):
    case Code(U"porque"):
    case Code(U"si"):
      return accented ? Small::Other : Small::Conjunction;
    case Code(U"aunque"):
    case Code(U"mientras"):
      return Small::Conjunction;
    case Code(U"no"):
      return Small::No;
    case Code(U"nunca"):
    case Code(U"jamas"):
      return Small::Never;
    case Code(U"tampoco"):
      return Small::Neither;
    case Code(U"nada"):
      return Small::Nothing;
    case Code(U"nadie"):
      return Small::Nobody;
    case Code(U"ningun"):
    case Code(U"ninguno"):
    case Code(U"ninguna"):
      return Small::NoOne;
    default:
      return Small::Other;
  }
}

bool IsTimeNoun(std::u32string_view typed) {
  switch (FoldedCode(typed)) {
    case Code(U"tarde"):
    case Code(U"noche"):
    case Code(U"semana"):
    case Code(U"mes"):
    case Code(U"verano"):
    case Code(U"invierno"):
    case Code(U"vez"):
      return true;
    default:
      return SameFolded(typed, U"mañana") || SameFolded(typed, U"año") || SameFolded(typed, U"día") ||
             SameFolded(typed, U"otoño");
  }
}

// A first person's ending: "trabajo", "compré", "viví", "estoy", "vivimos", "he".
bool MayBeFirstPerson(std::u32string_view typed) {
  const std::size_t size = typed.size();
  if (size < 2) return false;
  const char32_t last = typed.back();
  if (last >= 128) return last == U'\u00E9' || last == U'\u00ED' || last == U'\u00C9' || last == U'\u00CD';
  switch (last | 0x20) {
    case U'o':
    case U'y':
      return true;
    case U's':
      return size > 3 && (typed[size - 2] | 0x20) == U'o' && (typed[size - 3] | 0x20) == U'm';
    case U'e':
      return size == 2 && (typed[0] | 0x20) == U'h';
    default:
      return false;
  }
}

bool MayBeNegation(std::u32string_view typed) {
  switch (typed.size()) {
    case 2:
      return FoldedCode(typed) == Code(U"no");
    case 5:
      return FoldedCode(typed) == Code(U"nunca") || SameFolded(typed, U"jamás");
    case 7:
      return FoldedCode(typed) == Code(U"tampoco");
    default:
      return false;
  }
}

bool HasAny(std::u32string_view marks, std::u32string_view of) { return marks.find_first_of(of) != marks.npos; }

void Drop(RecordBatch& batch, RunRecord& record) {
  batch.SetValue(record, U"");
  record.separator = Separator::None;
}

class Sentence {
 public:
  Sentence(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end)
      : classes_(*options.classes), forms_(*options.forms), batch_(batch), first_(first), end_(end) {
    smalls_.fill(Small::Unasked);
  }

  void Shape(bool keep_punctuation) {
    const bool question = HasAny(batch_.records[end_ - 1].after, U"?");
    std::size_t question_at = end_;  // the clause a kept ¿ opens, else the first
    if (question) {
      question_at = first_;
      for (std::size_t r = first_; r < end_; ++r)
        if (HasAny(batch_.records[r].before, U"¿")) {
          question_at = r;
          break;
        }
    } else if (!keep_punctuation) {
      const Small first = SmallAt(first_, false);
      if (first == Small::QuestionWord || first == Small::QuestionNoun) question_at = first_;
    }
    ApplyInfinitives(forms_, batch_, first_, end_, analyses_);
    // Most sentences are no question and hold no negation: only their first
    // clause may take a subject, where a fronted phrase or a verb opens it.
    bool negation = false;
    for (std::size_t r = first_; r < end_ && !negation; ++r) negation = MayBeNegation(batch_.records[r].word.typed);
    const bool every_clause = question_at != end_ || negation;
    if (!every_clause && !MayTakeSubject()) return;
    std::size_t start = first_;
    for (std::size_t r = first_ + 1; r <= end_; ++r) {
      if (r < end_) {
        const RunRecord& before = batch_.records[r - 1];
        const bool opens = HasAny(before.after, U",;:") || HasAny(batch_.records[r].before, U"¿¡") ||
                           SmallAt(r, r == question_at) == Small::Conjunction;
        if (!opens) continue;
      }
      Clause(start, r, start == question_at);
      if (!every_clause) return;
      start = r;
      if (r < end_ && SmallAt(r, false) == Small::Conjunction) ++start;
    }
  }

 private:
  // The sentence opens with a fronted phrase and a first person's ending
  // follows, or with a first person's ending itself.
  bool MayTakeSubject() const {
    if (MayBeFirstPerson(batch_.records[first_].word.typed)) return true;
    const Small opens = SmallAt(first_, false);
    if (opens != Small::Preposition && opens != Small::TimeAdverb && opens != Small::Determiner) return false;
    // A noun after an article or a preposition is none; a word in -o is
    // most often a noun or an adjective, but after a day or a time.
    for (std::size_t r = first_ + 1; r < end_ && r < first_ + 8; ++r) {
      const std::u32string_view typed = batch_.records[r].word.typed;
      if (!MayBeFirstPerson(typed)) continue;
      const Small before = SmallAt(r - 1, false);
      if (before == Small::Determiner || before == Small::Preposition) continue;
      if ((typed.back() | 0x20) != U'o' || before == Small::Weekday || before == Small::TimeAdverb ||
          IsTimeNoun(batch_.records[r - 1].word.typed))
        return true;
      const WordClasses::Kind kind = KindAt(r);
      if (kind != WordClasses::Kind::Noun && kind != WordClasses::Kind::Adjective) return true;
    }
    return false;
  }

  Small SmallAt(std::size_t r, bool question) const {
    Small small;
    if (r - first_ >= kKnown) {
      small = Classify(batch_.records[r].word.typed);
    } else {
      if (smalls_[r - first_] == Small::Unasked) smalls_[r - first_] = Classify(batch_.records[r].word.typed);
      small = smalls_[r - first_];
    }
    if (small == Small::AskingWord) return question ? Small::QuestionWord : Small::Conjunction;
    if (small == Small::AskingNoun) return question ? Small::QuestionNoun : Small::Conjunction;
    return small;
  }
  bool Written(std::size_t r) const { return !batch_.Value(batch_.records[r]).empty(); }
  WordClasses::Kind KindAt(std::size_t r) const {
    return classes_.Of(Direction::SpanishToEnglish, batch_.records[r].word.typed);
  }
  // A noun phrase begins at r: an article or a noun or name.
  bool NounFollows(std::size_t r, std::size_t end) const {
    while (r < end && !Written(r)) ++r;
    if (r >= end) return false;
    const Small small = SmallAt(r, false);
    const std::u32string_view typed = batch_.records[r].word.typed;
    // "esta tarde" is when, not who.
    if (small == Small::Determiner && r + 1 < end && IsTimeNoun(batch_.records[r + 1].word.typed)) return false;
    return small == Small::Determiner || KindAt(r) == WordClasses::Kind::Noun ||
           (!typed.empty() && IsCapitalLetter(typed[0]) && r != first_);
  }

  void Clause(std::size_t begin, std::size_t end, bool question) {
    if (begin >= end || (!question && !AsksAnything(begin, end))) return;
    const bool capital = begin == first_ && StartsWithCapital();
    std::size_t i = begin;
    bool asks = false;  // a question word opens it
    if (question) {
      if (i + 1 < end && SmallAt(i, true) == Small::Preposition &&
          (SmallAt(i + 1, true) == Small::QuestionWord || SmallAt(i + 1, true) == Small::QuestionNoun))
        ++i;
      const Small small = SmallAt(i, true);
      if (small == Small::QuestionWord || small == Small::QuestionNoun) {
        asks = true;
        ++i;
        if (small == Small::QuestionNoun && i < end && KindAt(i) == WordClasses::Kind::Noun) ++i;
      }
    }
    // "Trabajo en una oficina": a noun's word that is a verb's first person there.
    if (!question && i == first_ && i + 1 < end && KindAt(i) != WordClasses::Kind::Verb) {
      const Small next = SmallAt(i + 1, false);
      if (next == Small::Preposition || next == Small::Determiner) {
        const std::optional<Asked> asked =
            AskedOfWord(forms_, batch_.records[i].word.typed, batch_, i, analyses_, true);
        if (asked && asked->person == Person::First && asked->tense == VerbTense::Present) {
          ApplyPersonAt(forms_, Opening::AfterMark, batch_.records[i].word.typed, batch_, i, analyses_, true);
          return;
        }
      }
    }
    // What comes before the verb: a subject, a fronted phrase, or none.
    const std::size_t phrase = i;
    bool pronoun = false;
    while (i < end && i < phrase + 6) {
      if (!Written(i)) {
        ++i;
        continue;
      }
      const Small small = SmallAt(i, question);
      if (small == Small::Pronoun) {
        pronoun = true;
      } else if (small == Small::Preposition || small == Small::TimeAdverb) {
      } else if (small != Small::Determiner && small != Small::Weekday) {
        const WordClasses::Kind kind = KindAt(i);
        if (small != Small::Other || (kind != WordClasses::Kind::Noun && kind != WordClasses::Kind::Adjective)) break;
        // A noun's word not after an article or a preposition may be the verb: "Los sábados trabajo".
        if (i > phrase && IsFirstOrSecondPerson(i)) break;
      }
      ++i;
    }
    std::size_t negation = end;
    Small negated = Small::Other;
    if (i < end &&
        (SmallAt(i, false) == Small::No || SmallAt(i, false) == Small::Never || SmallAt(i, false) == Small::Neither)) {
      negation = i;
      negated = SmallAt(i, false);
      ++i;
    }
    if (negated == Small::No && negation == phrase && !question && ItTakesNot(negation)) {
      if (capital) Capitalize();
      return;
    }
    while (i < end && !Written(i)) ++i;
    if (i >= end || SmallAt(i, false) == Small::Clitic) {
      if (negated == Small::Neither && pronoun && negation == phrase + 1) NeitherAlone(phrase, negation);
      return;
    }
    const std::size_t verb = i;
    const std::optional<Asked> asked = AskedOfWord(forms_, batch_.records[verb].word.typed, batch_, verb, analyses_,
                                                   negation != end || question || phrase < verb);
    if (!asked || asked->tense == VerbTense::Participle || asked->tense == VerbTense::Gerund) return;
    // Before a first or second person, a noun phrase is no subject: it was fronted.
    const bool first_or_second = asked->person == Person::First || asked->person == Person::Second;
    const bool subject_before = pronoun || (phrase < (negation < end ? negation : verb) && !first_or_second);
    if (!question && negation == end) {
      // A fronted phrase opens with a preposition, an adverb or an article ("casa vivo" is none).
      const Small opens = SmallAt(phrase, false);
      if (phrase < verb && !subject_before && first_or_second && !asks && !PronounAfter(verb, end) &&
          (opens == Small::Preposition || opens == Small::TimeAdverb || opens == Small::Determiner)) {
        OnWeekdays(phrase, verb);
        ApplyPersonAt(forms_, Opening::AfterMark, batch_.records[verb].word.typed, batch_, verb, analyses_, true);
        if (capital) Capitalize();
      }
      return;
    }
    std::optional<EnglishVerb> english = ReadEnglishVerb(forms_, batch_, verb, !subject_before, analyses_);
    if (!english) return;
    VerbChange change;
    change.question = question;
    change.negated = negation != end;
    change.never = negated == Small::Never;
    if (english->subject.empty() && !subject_before && english->kind != EnglishVerb::Kind::Main &&
        asked->person == Person::Third && ((IsSer(verb) && !asks) || !NounFollows(AfterGroup(verb, end), end)))
      change.subject = asked->number == Number::Plural ? U"they" : U"it";
    const bool has_subject = !english->subject.empty() || !change.subject.empty();
    // "No quedan huevos": a third person's subject after it keeps "not" for another rule.
    if (!has_subject && !subject_before && NounFollows(verb + 1, end)) return;
    if (question && !has_subject) return;  // "¿Dónde vive?": whose subject is not known
    if (question && subject_before) return;
    if (change.negated && negated == Small::No) Following(verb, end, change);
    if (negation != end) Drop(batch_, batch_.records[negation]);
    batch_.SetValue(batch_.records[verb], VerbGroupText(*english, change));
    if (negated == Small::Neither) {
      RunRecord& last = batch_.records[end - 1];
      batch_.ReplaceInValue(last, batch_.Value(last).size(), batch_.Value(last).size(), U" either");
    }
    // "No he visto": the participle after have.
    if (english->kind == EnglishVerb::Kind::Have && verb + 1 < end) MakeParticiple(forms_, batch_, verb + 1, analyses_);
    if (capital) Capitalize();
  }

  // "no es" taken whole as "is not" opens its clause: it takes the subject "it" ("they" for "are not").
  bool ItTakesNot(std::size_t negation) {
    RunRecord& record = batch_.records[negation];
    const std::u32string_view value = batch_.Value(record);
    const std::u32string_view subject = rules::SameFolded(value, U"is not")    ? U"it "
                                        : rules::SameFolded(value, U"are not") ? U"they "
                                                                               : U"";
    if (subject.empty() || IsCapitalLetter(value[1])) return false;
    std::u32string text(subject);
    text.push_back(FoldCase(value[0]));
    batch_.ReplaceInValue(record, 0, 1, text);
    return true;
  }

  // After a negated verb: "nunca" is its "never", "nada" "anything", "nadie" "anybody".
  void Following(std::size_t verb, std::size_t end, VerbChange& change) {
    for (std::size_t r = verb + 1; r < end; ++r) {
      RunRecord& record = batch_.records[r];
      switch (SmallAt(r, false)) {
        case Small::Never:
          change.never = true;
          Drop(batch_, record);
          break;
        case Small::Nothing:
          batch_.SetValue(record, U"anything");
          break;
        case Small::Nobody:
          batch_.SetValue(record, U"anybody");
          if (r > verb + 1 && FoldedCode(batch_.records[r - 1].word.typed) == Code(U"a"))
            Drop(batch_, batch_.records[r - 1]);
          break;
        case Small::NoOne:
          batch_.SetValue(record, U"any");
          break;
        case Small::Neither:
          batch_.SetValue(record, U"either");
          break;
        default:
          break;
      }
    }
  }

  // "Yo tampoco": "Me neither".
  void NeitherAlone(std::size_t pronoun, std::size_t neither) {
    static constexpr std::pair<std::u32string_view, std::u32string_view> kObjects[] = {
        {U"yo", U"me"},       {U"tú", U"you"},      {U"él", U"him"},     {U"ella", U"her"},
        {U"nosotros", U"us"}, {U"nosotras", U"us"}, {U"ellos", U"them"}, {U"ellas", U"them"}};
    const std::u32string_view typed = batch_.records[pronoun].word.typed;
    for (const auto& [of, object] : kObjects)
      if (SameFolded(of, typed)) {
        batch_.SetValue(batch_.records[pronoun], rules::InCaseOf(object, batch_.Value(batch_.records[pronoun])));
        batch_.SetValue(batch_.records[neither], U"neither");
      }
  }

  // "Los sábados" before a verb that is not theirs: "On Saturdays".
  void OnWeekdays(std::size_t begin, std::size_t verb) {
    for (std::size_t r = begin; r + 1 < verb; ++r) {
      const std::uint64_t code = FoldedCode(batch_.records[r].word.typed);
      if ((code == Code(U"los") || code == Code(U"el")) && SmallAt(r + 1, false) == Small::Weekday)
        batch_.SetValue(batch_.records[r], rules::InCaseOf(U"on", batch_.Value(batch_.records[r])));
    }
  }

  // Past "ir a" and its infinitive, where it is one: what follows the verb group.
  std::size_t AfterGroup(std::size_t verb, std::size_t end) const {
    if (verb + 2 < end && FoldedCode(batch_.records[verb + 1].word.typed) == Code(U"a") &&
        rules::LooksInfinitive(batch_.records[verb + 2].word.typed))
      return verb + 3;
    return verb + 1;
  }

  // Most clauses hold no negation and no verb of the first person near
  // their start: they are left at once.
  bool AsksAnything(std::size_t begin, std::size_t end) const {
    for (std::size_t r = begin; r < end; ++r) {
      const Small small = SmallAt(r, false);
      if (small == Small::No || small == Small::Never || small == Small::Neither) return true;
      if (small == Small::Other && r < begin + 8 && MayBeFirstPerson(batch_.records[r].word.typed)) return true;
    }
    return false;
  }

  // "Esta noche cocino yo": the subject after its verb.
  bool PronounAfter(std::size_t verb, std::size_t end) const {
    for (std::size_t r = verb + 1; r < end; ++r)
      if (SmallAt(r, false) == Small::Pronoun) return true;
    return false;
  }

  bool IsFirstOrSecondPerson(std::size_t r) {
    if (!MayBeFirstPerson(batch_.records[r].word.typed)) return false;
    std::size_t before = r - 1;
    while (before > first_ && !Written(before)) --before;
    const Small small = SmallAt(before, false);
    if (small == Small::Determiner || small == Small::Preposition) return false;
    const std::optional<Asked> asked = AskedOfWord(forms_, batch_.records[r].word.typed, batch_, r, analyses_, true);
    return asked && (asked->person == Person::First || asked->person == Person::Second);
  }

  bool IsSer(std::size_t r) {
    forms_.Analyses(Language::Spanish, batch_.records[r].word.typed, analyses_);
    for (const WordForms::Analysis& analysis : analyses_)
      if (analysis.features.category == WordCategory::Verb && analysis.lemma == U"ser") return true;
    return false;
  }

  bool StartsWithCapital() const {
    for (std::size_t r = first_; r < end_; ++r) {
      const std::u32string_view value = batch_.Value(batch_.records[r]);
      if (!value.empty()) return IsCapitalLetter(value[0]);
    }
    return false;
  }
  void Capitalize() {
    for (std::size_t r = first_; r < end_; ++r)
      if (!batch_.Value(batch_.records[r]).empty()) {
        CapitalizeFrom(batch_, r);
        return;
      }
  }

  // Each word's small class, asked once; a sentence is at most kLongestSentence records and its last unit.
  static constexpr std::size_t kKnown = 96;
  mutable std::array<Small, kKnown> smalls_;
  const WordClasses& classes_;
  const WordForms& forms_;
  RecordBatch& batch_;
  const std::size_t first_, end_;
  std::vector<WordForms::Analysis> analyses_;
};

}  // namespace

void ShapeEnglishClauses(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end) {
  if (!options.forms || !options.classes || first >= end) return;
  Sentence(options, batch, first, end).Shape(options.keep_punctuation);
}

}  // namespace parlavo
