#pragma once

// The subject before a verb, into Spanish: a subject pronoun before a verb
// goes, as Spanish leaves the subject to the verb's form, and the verb
// takes its person and number and the English tense. "you" is usted, the
// third person singular ("you work" is "trabaja"), as manuals and the
// programs' texts address their reader: tú read worse there, and no better
// in everyday talk. Reads the pronoun as
// typed, the English verb's forms and the Spanish verb's; rewrites the first
// word of the verb's records.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "dictionary/word_classes.h"
#include "dictionary/word_features.h"
#include "dictionary/word_forms.h"
#include "engine/rules/tenses.h"
#include "engine/run_record.h"

namespace parlavo {

// What a subject before it leaves a verb to take: its person and number,
// and the tense a "do", "does" or "did" between them gave.
struct Subject {
  Person person = Person::None;
  Number number = Number::None;
  VerbTense tense = VerbTense::None;
  bool noun = false;  // a noun's, not a pronoun's
  bool applies() const { return person != Person::None; }
};
// The person and number of a subject pronoun (I, you, he, she, it, we,
// they); none for another word.
Subject SubjectOf(std::u32string_view typed);
// The tense a word between a subject and its verb gives the verb (Future
// for "won't", Present for "do" and "don't", Preterite for "did"); None
// for a word that gives none ("will", "not"), and nullopt for a word that
// is none of them. `code` is the word's FoldedCode.
std::optional<VerbTense> BetweenSubjectAndVerb(std::uint64_t code);
// The tense a "do", "does", "did" or their negations give the bare verb
// after them; nullopt for another word. `code` is the word's FoldedCode.
std::optional<VerbTense> DoTense(std::uint64_t code);
// Whether a word may stand between a subject and its verb without being
// either ("we always eat"): a few adverbs of how often and how far.
bool IsAdverbBeforeVerb(std::uint64_t code);
// Whether a subject pronoun that went gives its capital to what follows:
// "It works" is "Funciona", but "I" has one wherever it stands, and gives
// it only where a sentence starts (the text's start, a line's, after . ! ?).
bool PronounGivesCapital(std::u32string_view typed, const RecordBatch& batch);
// The subject applied to the verb of the records from `first` on, the
// translation of the English `typed` (empty: of more than one word), after
// the tense a "will" or "would" gave it. The present stays the present, the
// simple past becomes the preterite ("I bought" is "compré"), the future and
// the conditional take the person ("we will show" is "mostraremos"). Returns
// the subject that still waits for its verb: over the words between them
// ("I did not understand" is "no entendí"), and before the first word. A
// "no" before the verb in its translation ("can't": "no puede") is passed.
Subject ApplySubject(const WordForms& forms, const WordClasses& classes, const Subject& subject, Tense tense,
                     std::u32string_view typed, RecordBatch& batch, std::size_t first);

// A noun before a verb is its subject, of the third person and the noun's
// number ("the children play" is "los niños juegan"): the subject of the
// record before `first` where its translation is a noun the classes know;
// none where there is none. Past a "do", "does" or "did" and a "not", whose
// tense and number it takes ("the heating doesn't work": "no funciona").
Subject NounSubjectBefore(const WordClasses& classes, const RecordBatch& batch, std::size_t first);

// "be" and a verb's -ing form, into Spanish: estar and the gerund ("we are
// looking" is "estamos buscando", "was reading" "estaba leyendo"). The
// unit from `first` on is the translation of the English `typed`; the
// record before it is the be's. Where the -ing word's translation is an
// adjective ("interesting": "interesante"), both stay.
void ApplyProgressive(const WordForms& forms, const WordClasses& classes, std::u32string_view typed, RecordBatch& batch,
                      std::size_t first);
// Whether a word as typed may be an -ing form: the run asks no more of the others.
inline bool MayBeGerund(std::u32string_view typed) {
  return typed.size() > 4 && (typed.back() | 0x20) == U'g' && (typed[typed.size() - 2] | 0x20) == U'n' &&
         (typed[typed.size() - 3] | 0x20) == U'i';
}

}  // namespace parlavo
