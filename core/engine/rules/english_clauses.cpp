#include "engine/rules/english_clauses.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/clause_words.h"
#include "engine/rules/english_verbs.h"
#include "engine/rules/infinitives.h"
#include "engine/rules/little_words.h"
#include "engine/rules/rule_text.h"
#include "engine/rules/subjects.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::Code;
using rules::FoldedCode;
using rules::SameFolded;

namespace {

using clauses::Classify;
using clauses::Drop;
using clauses::HasAny;
using clauses::IsTimeNoun;
using clauses::MayBeFirstPerson;
using clauses::MayBeNegation;
using clauses::Small;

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
    // Most sentences are no question and hold no negation: only their first
    // clause may take a subject, where a fronted phrase or a verb opens it.
    bool negation = false;
    for (std::size_t r = first_; r < end_; ++r) {
      const std::u32string_view typed = batch_.records[r].word.typed;
      if (MayBeInfinitive(typed))
        ApplyInfinitive(forms_, batch_, first_, r, analyses_);
      else
        negation = negation || MayBeNegation(typed);
    }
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
        const bool name = kind == WordClasses::Kind::Other && IsName(i);
        if (small != Small::Other || (kind != WordClasses::Kind::Noun && kind != WordClasses::Kind::Adjective && !name))
          break;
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
    if (negated == Small::No && negation == phrase && !question && clauses::ItTakesNot(batch_, negation)) {
      if (capital) Capitalize();
      return;
    }
    while (i < end && !Written(i)) ++i;
    if (i >= end || SmallAt(i, false) == Small::Clitic) {
      if (negated == Small::Neither && pronoun && negation == phrase + 1)
        clauses::NeitherAlone(batch_, phrase, negation);
      return;
    }
    const std::size_t verb = i;
    if (batch_.records[verb].word.shaped) return;  // hay, tener, gustar: said whole already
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
        clauses::OnWeekdays(batch_, phrase, verb);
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
    if (question && subject_before) {
      if (negation == end && AskAfterSubject(phrase, verb, *english) && capital) Capitalize();
      return;
    }
    if (question && !has_subject) return;  // "¿Dónde vive?": whose subject is not known
    if (change.negated && negated == Small::No) clauses::NegateAfter(batch_, verb, end, change);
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

  // "¿Tu hermana habla francés?": "Does your sister speak French?", the
  // auxiliary or do before the subject [begin, verb), a pronoun or an
  // article and its noun. False where it is something else.
  bool AskAfterSubject(std::size_t begin, std::size_t verb, const EnglishVerb& english) {
    std::size_t subject = verb;
    for (std::size_t r = begin; r < verb; ++r) {
      if (!Written(r)) continue;
      const Small small = SmallAt(r, false);
      const WordClasses::Kind kind = KindAt(r);
      const bool name = kind == WordClasses::Kind::Other && IsName(r);
      if (small != Small::Pronoun && small != Small::Determiner &&
          (small != Small::Other || (kind != WordClasses::Kind::Noun && kind != WordClasses::Kind::Adjective && !name)))
        return false;
      if (subject == verb) subject = r;
    }
    RunRecord& record = batch_.records[verb];
    const bool main = english.kind == EnglishVerb::Kind::Main;
    if (subject == verb || (!main && !record.after.empty())) return false;
    RunRecord& first = batch_.records[subject];
    const std::u32string_view value = batch_.Value(first);
    if (value.empty() || (value.size() >= 2 && IsCapitalLetter(value[1]))) return false;
    std::u32string text(main ? english.doing : std::u32string_view(english.verb));
    text.push_back(U' ');
    // The subject's capital was the sentence's, but for "I" and a name.
    text.push_back(SmallAt(subject, false) == Small::Other || value[0] == U'I' ? value[0] : FoldCase(value[0]));
    batch_.ReplaceInValue(first, 0, 1, text);
    if (main) {
      batch_.SetValue(record, english.base + english.rest);
    } else if (english.rest.empty()) {
      Drop(batch_, record);
    } else {
      batch_.SetValue(record, std::u32string_view(english.rest).substr(1));
    }
    return true;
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

  // A word in capitals the classes do not know; at the sentence's start, one the forms do not know either.
  bool IsName(std::size_t r) {
    const std::u32string_view typed = batch_.records[r].word.typed;
    if (typed.empty() || !IsCapitalLetter(typed[0])) return false;
    if (r != first_) return true;
    forms_.Analyses(Language::Spanish, typed, analyses_);
    return analyses_.empty();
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
