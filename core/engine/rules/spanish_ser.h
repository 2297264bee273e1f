#pragma once

// "ser" before a noun of a person, from Spanish: Spanish says what someone
// is (a trade, a role) with the bare noun, where English has "a" ("Soy
// estudiante" is "I am a student", "era niña" "was a girl"); a noun of a
// person is one that has a masculine and a feminine form, or one for both
// ("médico", "médica"; "estudiante"). At the sentence's start the third
// person takes the noun's gender as its subject ("Es médico" is "He is a
// doctor", "Es médica" "She is a doctor"). Reads the words as typed, their
// classes and forms; rewrites the verb's and the noun's records.
#include <cstddef>
#include <string_view>
#include <vector>

#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "engine/rules/spanish_clause.h"

namespace parlavo {

// Whether a typed word may be a singular form of "ser".
bool MayBeSer(std::u32string_view typed);
// `r` is such a record.
void ApplySerNoun(const WordClasses& classes, const WordForms& forms, rules::Clause& clause, std::size_t r,
                  std::vector<WordForms::Analysis>& analyses);

}  // namespace parlavo
