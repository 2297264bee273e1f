#pragma once

// The English verb group of a clause translated from Spanish, where English
// needs words Spanish has none for: a question puts an auxiliary before its
// subject, or "do" ("¿Tienes tiempo?" is "Do you have time?", "¿Has
// cerrado?" "Have you closed?"); a negation puts "not" after an auxiliary
// ("No es caro": "It is not expensive") or takes "don't", "doesn't" or
// "didn't" ("No sabemos": "We don't know"); "nunca" is "never" between the
// subject and the verb. Reads the verb's record as the person rule left it
// (subjects.h: "I have", "lives"), the Spanish verb's forms and the English
// forms; gives the words the verb's record is then written as.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_forms.h"
#include "engine/rules/subjects.h"
#include "engine/run_record.h"

namespace parlavo {

// A verb's translation read as English: its subject pronoun where the
// person rule put one, its verb and what follows.
struct EnglishVerb {
  std::u32string subject;  // in small letters but "I"; empty where none
  std::u32string verb;     // in small letters: "have", "is", "will"
  std::u32string rest;     // what follows the verb in the translation, with its space
  enum class Kind { Be, Modal, Have, Main } kind = Kind::Main;
  std::u32string base;        // the main verb's infinitive: "have"
  std::u32string_view doing;  // the main verb's "do", "does" or "did"
  Asked asked;                // what the Spanish verb says
};

// The verb's record `at` read so, after the person rule made its form (and,
// with `subject`, gave it its subject); none where the translation is no
// English verb the forms know, or in capitals.
std::optional<EnglishVerb> ReadEnglishVerb(const WordForms& forms, RecordBatch& batch, std::size_t at, bool subject,
                                           std::vector<WordForms::Analysis>& analyses);

// The record `at`, after have, is a Spanish participle: its English verb
// becomes the participle ("he visto": "have seen", where "visto" is also
// a form of vestir).
void MakeParticiple(const WordForms& forms, RecordBatch& batch, std::size_t at,
                    std::vector<WordForms::Analysis>& analyses);

// What the clause asks of its verb group.
struct VerbChange {
  bool question = false;        // the auxiliary before the subject
  bool negated = false;         // not, n't
  bool never = false;           // never in place of not
  std::u32string_view subject;  // a subject the rule supplies ("it"), where the verb has none
};
// The words the verb group is written as: "do you have", "is not", "we don't know".
std::u32string VerbGroupText(const EnglishVerb& verb, const VerbChange& change);

}  // namespace parlavo
