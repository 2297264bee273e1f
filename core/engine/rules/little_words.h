#pragma once

// The little words: a word whose translation its next word decides goes,
// or becomes another ("se", "para"; "do", "to", "it", "will", the modals).
// Reads the word and the next word ahead, and the next word's class;
// rewrites or drops the little word's record. What it leaves the run to
// carry to the next word: the tense it takes (tenses.h) and, where the word
// went with its capital, the capital (CapitalizeFrom).
#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "engine/rules/spanish_verbs.h"
#include "engine/rules/tenses.h"
#include "engine/run_record.h"
#include "engine/words/run_word.h"
#include "text/letter_case.h"

namespace parlavo {

// The little words: a word whose translation its next word decides. From
// Spanish, "se" before a word goes ("se puede" is "can") and "para" before
// an infinitive is "to"; from English, "do" before "not" goes ("do not use"
// is "no usar"), "to" before a verb is "para", and a subject pronoun before
// a verb goes ("it shows" is "muestra"; subjects.h gives the verb its
// person). Never across a line end or a mark.
// "will" and "would" before a verb go too, and the verb's Spanish
// translation then takes their tense ("will show" is "mostrará"), as a
// subject and its "'ll" or "'d" do ("I'll show" is "mostraré"). After
// them, after "to" and after can, could, must, should, may, might and
// cannot, the verb is an infinitive: where the dictionary gives it as
// something else, it takes the infinitive the word classes give the
// English verb ("can change" is "puede cambiar", not "puede cambio").
struct LittleWord {
  bool applies = false;
  std::u32string_view text;   // empty: the word goes, and its capital to what follows
  Tense tense = Tense::None;  // for what follows
  bool stays = false;         // the word keeps its own translation
  Subject subject = {};       // a subject pronoun's, for the verb that follows
};
// `next_kind` is the class of the next word, which a run knows already.
LittleWord LittleWordOf(Direction direction, const WordAhead& word, const WordAhead& next, WordClasses::Kind next_kind);
// Every little word is short and begins with one of a few letters: a run
// asks no more of most words.
inline bool MayBeLittleWord(Direction direction, std::u32string_view typed) {
  // Of seven letters, only "they'll".
  if (typed.empty() || typed.size() > 7 || (typed.size() == 7 && typed[4] != U'\'')) return false;
  const char32_t first = typed.front() < 128 ? typed.front() | 0x20 : FoldCase(typed.front());
  if (direction == Direction::SpanishToEnglish) return typed.size() <= 4 && (first == U's' || first == U'p');
  return first == U'd' || first == U't' || first == U'w' || first == U'i' || first == U'y' || first == U'c' ||
         first == U'm' || first == U's' || first == U'h';
}
// The rule applied to the word's record. Returns whether the word went.
bool ApplyLittleWord(const LittleWord& rule, RecordBatch& batch, RunRecord& record);
// The first letter of the translations of the records from `first` on made
// a capital; false when there is none.
bool CapitalizeFrom(RecordBatch& batch, std::size_t first);

}  // namespace parlavo
