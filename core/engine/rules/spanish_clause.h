#pragma once

// What the sentence rules from Spanish ask of a sentence's records: the
// Spanish words as typed, whether two words stand in one clause, a Spanish
// verb's person and tense, the English "be" of a person and tense, and the
// capital of a sentence whose words go or change places. Inside the rules
// only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "engine/run_record.h"

namespace parlavo::rules {

// The person and number a Spanish verb form says, and its tense; readings
// that differ in person or number leave them None ("estaba").
struct SpanishVerb {
  bool found = false;
  VerbTense tense = VerbTense::None;
  Person person = Person::None;
  Number number = Number::None;
};
// The reading of `typed` as a finite, infinitive, participle or gerund form
// of `lemma` (of any lemma where it is empty); none where the form is
// also a noun's.
SpanishVerb SpanishVerbOf(const WordForms& forms, std::u32string_view typed, std::u32string_view lemma,
                          std::vector<WordForms::Analysis>& analyses);

// A Spanish noun by its class, or by its forms where the classes do not know it.
bool IsNoun(const WordClasses& classes, const WordForms& forms, std::u32string_view typed,
            std::vector<WordForms::Analysis>& analyses);

// The English "be" of a Spanish tense and a person: "am", "were", "will
// be", "been"; empty for a tense it has none of.
std::u32string_view BeOf(VerbTense tense, Person person, Number number);

// A Spanish number word or number above one ("tres", "20"), which makes
// the noun after it plural.
bool IsCardinalAboveOne(std::u32string_view typed);

// A clitic pronoun before a Spanish verb: what it is as an English object,
// and as a subject and a possessive where it is an indirect object;
// whether it may be the verb's own (reflexive).
struct Clitic {
  bool found = false;
  std::u32string_view object, subject, possessive;
  Person person = Person::None;
  Number number = Number::None;  // None: either ("se")
  bool indirect = false, reflexive = false;
};
Clitic CliticOf(std::u32string_view typed);

// A sentence's records batch.records[first, end), as the rules walk them.
class Clause {
 public:
  Clause(RecordBatch& batch, std::size_t first, std::size_t end) : batch_(batch), first_(first), end_(end) {}

  std::size_t first() const { return first_; }
  std::size_t end() const { return end_; }
  RecordBatch& batch() { return batch_; }
  std::u32string_view Typed(std::size_t r) const { return r < end_ ? batch_.records[r].word.typed : U""; }
  std::u32string_view Value(std::size_t r) const { return batch_.Value(batch_.records[r]); }
  // Whether records r and r + 1 are two words of one clause: no mark kept
  // between them and no line's end.
  bool Joined(std::size_t r) const;
  // Whether the sentence ends with a question mark kept.
  bool IsQuestion() const;
  // Whether no record before r writes a word.
  bool FirstWritten(std::size_t r) const;

  // The record's translation becomes `text`, in the case of the one it had.
  void Set(std::size_t r, std::u32string_view text);
  // The record's word goes; where it began the sentence with a capital, the
  // next word written takes it.
  void Drop(std::size_t r);
  // The words of records [from, to) rotate so that the one at `middle`
  // comes first; the records' marks stay in place, and the sentence's
  // first word keeps the capital.
  void Rotate(std::size_t from, std::size_t middle, std::size_t to);

 private:
  void CapitalizeFrom(std::size_t r);
  RecordBatch& batch_;
  std::size_t first_, end_;
};

// Whether the noun the words from `r` on name is plural, by a determiner, a
// number or the noun itself (adjectives before it are passed).
bool PluralFrom(const WordClasses& classes, const Clause& clause, std::size_t r);

// `text` in question order: the subject after the first word of its verb
// ("it is" is "is it", "there will be" "will there be"); as it is where it
// does not open with a subject pronoun or "there".
std::u32string QuestionOrder(std::u32string_view text);

}  // namespace parlavo::rules
