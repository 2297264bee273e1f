#pragma once

// The clauses of a sentence translated from Spanish, where English orders
// or adds words Spanish leaves out:
// - a question takes its auxiliary or "do" before its subject, after its
//   question word ("¿Dónde vives?": "Where do you live?"). A sentence is a
//   question where it ends with a kept ? (its clause opens with ¿, else the
//   sentence's first does); without kept marks a removed ? is not told from
//   a full stop, so there a sentence that opens with a question word in its
//   accents ("Dónde", "Qué") is one;
// - a negation takes "not" after an auxiliary, or "don't", "doesn't",
//   "didn't" before the verb; "no ... nunca" is "never", "nada" and "nadie"
//   after a negated verb are "anything" and "anybody", "tampoco" "either"
//   ("Yo tampoco": "Me neither");
// - the subject the person rule supplies at a clause's start (subjects.h)
//   also comes after "no" and after a fronted phrase ("En invierno
//   ponemos": "In winter we put"; "Los sábados": "On Saturdays"), and at a
//   sentence's start to a word of a noun's class whose form is a verb's
//   first person before a preposition or an article ("Trabajo en": "I work
//   in");
// - an infinitive after a verb takes "to" (infinitives.h).
// The third person takes the subject "it" or "they" only from ser or
// estar where no noun follows ("¿Es caro?": "Is it expensive?"). A clause
// with an object pronoun before its verb is left to the pronouns' rule.
// Reads the Spanish words as typed, their classes and forms; rewrites and
// drops records of the sentence.
#include <cstddef>

#include "engine/run_options.h"
#include "engine/run_record.h"

namespace parlavo {

void ShapeEnglishClauses(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end);

}  // namespace parlavo
