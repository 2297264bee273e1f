#pragma once

// Three Spanish verbs that English says with "be", from Spanish:
// - "hay", "había", "habrá" are "there is", "there was", "there will be",
//   whose number is the noun's after them ("Hay tres libros" is "There are
//   three books"); "no hay" is "there is no", "hay que" "you have to"; in a
//   question, "is there";
// - "tener" with hunger, thirst, cold, heat, fear, sleep, being right, a
//   hurry, luck or care is "be" with the adjective ("Tengo hambre" is "I am
//   hungry"), with years an age ("Tengo veinte años" is "I am twenty years
//   old"), and "tener que" before an infinitive "have to";
// - "hacer" in the third person with the weather is "it is" ("Hace frío" is
//   "It is cold", "hace buen tiempo" "it is nice weather"), and with a
//   length of time "ago" ("hace dos días" is "two days ago"; "desde hace"
//   "for", "hace un mes que" "it has been a month since").
// The verb takes the Spanish verb's person and tense; "mucho" before the
// noun is "very". A verb whose translation is not the plain one (a phrase
// took it) stays. Reads the words as typed, their classes and forms;
// rewrites and drops the records of the words the idiom holds.
#include <cstddef>
#include <string_view>
#include <vector>

#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "engine/rules/spanish_clause.h"

namespace parlavo {

// `r` is a record whose typed word is a form of "haber"; `forms` may be null.
void ApplyThereIs(const WordClasses& classes, const WordForms* forms, rules::Clause& clause, std::size_t r,
                  std::vector<WordForms::Analysis>& analyses);
// `r` is a record whose typed word may be a form of "tener" or "hacer".
void ApplyTenerHacer(const WordForms& forms, rules::Clause& clause, std::size_t r,
                     std::vector<WordForms::Analysis>& analyses);

// Whether a typed word may be a form of haber that says "there is".
bool MayBeThereIs(std::u32string_view typed);

}  // namespace parlavo
