#pragma once

// The small words of a Spanish clause the English clause is made by
// (english_clauses.h): question words, prepositions, articles, subject and
// object pronouns, conjunctions and the negative words, and what a
// negation makes of the words after its verb.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/rules/english_verbs.h"
#include "engine/run_record.h"

namespace parlavo::clauses {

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

// A word's small class, its accents folded where they tell no other word
// ("después"), kept where they do ("tú", "tu"; "está", "esta").
Small Classify(std::u32string_view typed);
// A first person's ending: "trabajo", "compré", "viví", "estoy", "vivimos", "he".
bool MayBeFirstPerson(std::u32string_view typed);
// "no", "nunca", "jamás", "tampoco": asked of every word, so most are told by their length and first letter.
bool IsNegation(std::u32string_view typed);
inline bool MayBeNegation(std::u32string_view typed) {
  const std::size_t size = typed.size();
  if (size != 2 && size != 5 && size != 7) return false;
  const char32_t first = typed[0] | 0x20;
  return (first == U'n' || first == U'j' || first == U't') && IsNegation(typed);
}
// A noun that says when: "tarde", "año".
bool IsTimeNoun(std::u32string_view typed);

inline bool HasAny(std::u32string_view marks, std::u32string_view of) { return marks.find_first_of(of) != marks.npos; }
// The record goes, with its separator.
void Drop(RecordBatch& batch, RunRecord& record);

// "no es", a phrase's "is not" (or "are not") that opens its clause, takes
// the subject "it" ("they"); false where the record is none.
bool ItTakesNot(RecordBatch& batch, std::size_t negation);
// After a negated verb: "nunca" is its "never", "nada" "anything", "nadie"
// "anybody" (the "a" before it goes), "ningún" "any", "tampoco" "either".
void NegateAfter(RecordBatch& batch, std::size_t verb, std::size_t end, VerbChange& change);
// "Yo tampoco": "Me neither".
void NeitherAlone(RecordBatch& batch, std::size_t pronoun, std::size_t neither);
// "Los sábados" before a verb that is not theirs: "On saturdays".
void OnWeekdays(RecordBatch& batch, std::size_t begin, std::size_t verb);

}  // namespace parlavo::clauses
