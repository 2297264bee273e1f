#pragma once

// The clitic pronouns before a Spanish verb, from Spanish: English puts its
// object pronouns after the verb, so the clitics go after the verb and what
// it holds (an auxiliary's participle, an estar's gerund, a modal's
// infinitive) in their order ("Te lo diré mañana" is "I will tell you it
// tomorrow", "Te he mandado" "I have sent you"); a reflexive "me", "te",
// "se", "nos", "os" of the verb's own person goes ("Me ducho" is "I
// shower", "Nos hemos comprado una mesa" "We have bought a table"). "la",
// "los" before a word that may be a noun are articles and stay. Reads the
// words as typed, their classes and forms; rewrites, drops and reorders the
// clause's records.
//
// A "se" that opens its clause before a verb in the third person present
// and what it is said of is the passive, the one general form English has
// for it: what follows the verb comes first, and the verb is "be" and the
// participle in the Spanish verb's number ("Aquí se venden pisos" is "Here
// flats are sold", "Se habla inglés" "English is spoken"). In the past it
// is most often what befell someone ("Se rompió la pierna"), and stays.
#include <cstddef>
#include <vector>

#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "engine/rules/spanish_clause.h"

namespace parlavo {

// `r` is the record of a clitic that begins a run of clitics; gives the
// record after the words the rule took.
std::size_t ApplyClitics(const WordClasses& classes, const WordForms& forms, rules::Clause& clause, std::size_t r,
                         std::vector<WordForms::Analysis>& analyses);

// `r` is the record of a "se"; gives the record after the words the
// passive took, or `r` where it took none.
std::size_t ApplyPassiveSe(const WordClasses& classes, const WordForms& forms, rules::Clause& clause, std::size_t r,
                           std::vector<WordForms::Analysis>& analyses);

}  // namespace parlavo
