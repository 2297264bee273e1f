#pragma once

// The verbs of liking, from Spanish: with "gustar", "encantar",
// "interesar", "preocupar", "faltar", "molestar" the one who likes is the indirect
// object and the thing liked the subject, where English has them the other
// way round: the clitic becomes the subject and the verb takes its person
// ("Me gusta el café" is "I like coffee", "Le gustan los perros" "He likes
// dogs", "Nos encanta viajar" "We love to travel", "Me interesa" "I am
// interested in", "Me falta" "I need", "Me molesta" "I mind"). A phrase
// "a mí", "a mi hermano" before the clitic is the subject itself; "no"
// before it makes the verb "do not like". The thing liked in general takes
// no article ("el café" is "coffee"), unless "de" makes it one thing. With
// "doler" the clitic is the possessive of the part that hurts, which comes
// first ("Me duele la cabeza" is "My head hurts"); "parecer que" is
// "think that". Reads the words as typed, their classes and forms, the
// English forms; rewrites, drops and reorders the clause's records.
#include <cstddef>
#include <vector>

#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "engine/rules/spanish_clause.h"

namespace parlavo {

// `r` is a clitic's record ("me", "le"); whether a verb of liking took it.
bool ApplyLiking(const WordClasses& classes, const WordForms& forms, rules::Clause& clause, std::size_t r,
                 std::vector<WordForms::Analysis>& analyses);

}  // namespace parlavo
