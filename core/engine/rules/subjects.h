#pragma once

// The persons and tenses, from Spanish: a Spanish verb says its person,
// number and tense in its ending, where English needs a subject and a form
// of its own. The English verb of a record's translation takes the Spanish
// verb's person and tense ("vive" is "lives", "perdí" "lost", "comprará"
// "will buy"), and a verb of the first or second person that starts its
// clause (after a mark, at a line's start, or after a conjunction) takes
// the subject pronoun Spanish leaves out ("Trabajo" is "I work",
// "compramos" "we buy"). The third person takes no subject: in prose its
// subject is most often a noun near it, or the verb is a command, and "he"
// or "it" cannot be told from the verb. A participle after "haber" and a
// gerund after "estar" take the English participle and gerund ("he
// perdido" is "I have lost"). Readings the forms leave in doubt (the
// present and the preterite of "compramos") leave the English verb as the
// dictionary gives it; a word the classes call a noun, or that has a
// noun's reading, stays too. Reads the Spanish word as typed, its class and
// forms, the English forms and the record before; rewrites the verb's
// record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "engine/run_record.h"
#include "engine/words/run_word.h"

namespace parlavo {

// What a word leaves the word after it to open: a clause after a mark or a
// line's end, or after a conjunction ("y", "pero", "que"), or none. An
// adverb of time or a clitic that opens a clause leaves it open ("Ayer
// compramos", "Te lo diré"):
// `before` is what the word before it left.
enum class Opening : std::uint8_t { None, AfterMark, AfterWord };
Opening OpeningAfterWord(std::u32string_view core, Opening before);  // of a short word
inline Opening OpeningAfter(const WordAhead& word, Opening before) {
  if (word.line_end || word.mark_after || !word.word.after.empty()) return Opening::AfterMark;
  // Most words are longer than a conjunction or an adverb of these, or start with another letter.
  const std::u32string_view core = word.word.core;
  if (core.empty() || core.size() > 8) return Opening::None;
  const char32_t first = core.front() | 0x20;
  if (first != U'y' && first != U'e' && first != U'p' && first != U'q' && first != U'c' && first != U's' &&
      first != U'a' && first != U'm' && first != U'h' && first != U'l' && first != U'n' && first != U't' &&
      first != U'o')
    return Opening::None;
  return OpeningAfterWord(core, before);
}

// Whether a Spanish word is worth asking the forms: a verb by its class,
// or a word the classes do not know that opens its clause or may be a
// participle or gerund (a noun or an adjective is none).
bool MayTakePerson(std::u32string_view typed, WordClasses::Kind kind, Opening opening);

// The verb `typed` is the batch's last record, `opening` what the word
// before it left. `analyses` is the forms' scratch, kept between words.
void ApplyPerson(const WordForms& forms, Opening opening, std::u32string_view typed, RecordBatch& batch,
                 std::vector<WordForms::Analysis>& analyses);
// The same of the record `at`, for the rules over a sentence; with
// `noun_may_be_verb`, a word with a noun's reading too is read as the verb
// where the sentence says it is one ("Trabajo en casa"), and a form that
// is also a command is read as the other ("No sé": "I don't know").
void ApplyPersonAt(const WordForms& forms, Opening opening, std::u32string_view typed, RecordBatch& batch,
                   std::size_t at, std::vector<WordForms::Analysis>& analyses, bool noun_may_be_verb = false);

// The English form a Spanish verb's reading asks for: its tense, person and number.
struct Asked {
  VerbTense tense = VerbTense::None;  // Present, Past, Future (will), Conditional (would), Participle, Gerund
  Person person = Person::None;
  Number number = Number::None;
  bool operator==(const Asked&) const = default;
};
// What the Spanish verb `typed` of the record `at` asks: one reading, or
// readings that all ask the same; a participle or gerund only after its
// auxiliary; none for a command, or a word with a noun's reading, unless
// `noun_may_be_verb`.
std::optional<Asked> AskedOfWord(const WordForms& forms, std::u32string_view typed, const RecordBatch& batch,
                                 std::size_t at, std::vector<WordForms::Analysis>& analyses,
                                 bool noun_may_be_verb = false);
// The English subject pronoun of a first or second person ("I", "we",
// "you"); empty for the third.
std::u32string_view SubjectOf(const Asked& asked);

}  // namespace parlavo
