#pragma once

// The steps both runs take, word by word; inside the engine only.
#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "dictionary/direction.h"
#include "dictionary/direction_index.h"
#include "dictionary/phrase_table.h"
#include "dictionary/prepared_word.h"
#include "dictionary/word_classes.h"
#include "engine/clean_text.h"
#include "engine/lookup.h"
#include "engine/run_options.h"
#include "engine/word_record.h"
#include "engine/word_scratch.h"
#include "engine/word_shape.h"
#include "text/letter_case.h"

namespace parlavo {

// The rules of a run, shared by the whole-text run and the streamed one.
// A word ends at a space or a line feed; a line feed in first place of the
// (cleaned) text belongs to the first word.
inline bool EndsAWord(char32_t c, std::size_t position_in_text) {
  return c == U' ' || (c == U'\n' && position_in_text != 0);
}
// The word a piece looks up: at a line's end, without the CR of a CR LF.
inline std::u32string_view LookedUpWord(std::u32string_view word, bool line_end) {
  if (line_end && !word.empty() && word.back() == U'\r') word.remove_suffix(1);
  return word;
}

// A word of a run, split once: the marks at its edges set aside (SplitWord)
// from what is looked up; at a line's end without the CR of a CR LF. Kept
// punctuation stays at a word's edges only: marks inside it go as they go
// without the option ("ho?la" is "hola"), so the figures are the same.
inline RunWord SplitRunWord(std::u32string_view word, bool line_end, const RunOptions& options, WordScratch& scratch) {
  RunWord split = SplitWord(LookedUpWord(word, line_end), options.keep_punctuation);
  if (options.keep_punctuation &&
      std::any_of(split.core.begin(), split.core.end(), [](char32_t c) { return IsKeptPunctuation(c); })) {
    std::u32string core(split.core);
    CleanText(core);
    split.core = scratch.Keep(std::move(core));
  }
  return split;
}

// Emits one word's translation, the marks at its edges put back, and its
// separator (a line break after a line's last word; else a space). Returns
// how the word was found (an empty one: found). A run that prepares its
// words ahead passes the prepared one.
Finding TranslateWord(const DirectionIndex& index, const RunWord& word, bool line_end, std::u32string& output,
                      const PreparedWord* prepared = nullptr, LineBreaks breaks = LineBreaks::CrLf,
                      const RecordSink* sink = nullptr);

// A word ahead of a run, with what the phrase step must know of it.
struct WordAhead {
  RunWord word;  // split
  bool line_end = false;
  bool mark_after = false;  // a mark was removed between it and the next word
};
// The phrase step: the longest phrase that starts at the first word ahead,
// never across a line end or a mark, emitted with its last word's
// separator; the case follows its first word as typed. With word classes,
// a phrase that ends in an adjective that stays before its noun (below) is
// not taken before that noun, so the run passes the word after the longest
// phrase too, where the text has one. Returns how many words it took: 0,
// none.
std::size_t TranslatePhrase(const PhraseTable& phrases, Direction direction, std::span<const WordAhead> ahead,
                            const WordClasses* classes, std::u32string& output, LineBreaks breaks = LineBreaks::CrLf,
                            const RecordSink* sink = nullptr);

// The word order rule: whether two words ahead change places (a noun and
// then its adjective from Spanish, an adjective and then its noun from
// English, and an English noun before a noun, which becomes "N de N": "the
// package manager" is "el gerente de paquete"), never across a line end, a
// removed mark or a kept one. Returns what goes between them once they have
// changed places; empty: they stay. A run that prepares its words ahead
// passes them: their keys are folded already.
std::u32string_view ChangesPlaces(const WordClasses& classes, Direction direction, const WordAhead& first,
                                  const WordAhead& second);
// The same for a run that knows the words' classes already.
std::u32string_view ChangesPlaces(Direction direction, const WordAhead& first, const WordAhead& second,
                                  WordClasses::Kind first_kind, WordClasses::Kind second_kind);
// The two words' translations emitted one after the other from `first`
// (the second's from `second`, its marks and separator after it) change
// places, with `between` between them: the capital of the first word typed
// stays first, and their records follow them.
void SwapLastTwo(std::u32string& output, std::size_t first, std::size_t second, std::size_t second_end,
                 std::u32string_view first_typed, std::u32string_view second_typed, const RecordSink* sink,
                 std::size_t first_record, std::size_t second_record, std::u32string_view between = U" ");
// The Spanish compound rule: a noun, "de" and a noun are one English
// compound, the second noun first and singular ("operadores de control" is
// "control operators", "lista de paquetes" "package list"). Not after a
// word that counts or sorts ("tipos de archivos" stays "types of files"),
// and never across a line end, a removed mark or a kept one.
bool MakesCompound(const WordAhead& first, const WordAhead& of, const WordAhead& second, WordClasses::Kind first_kind,
                   WordClasses::Kind second_kind);
// The three words' translations emitted one after the other from `first`
// ("de"'s from `of`, the second noun's from `second` to `second_end`, its
// marks and separator after it) become the compound; "de"'s translation
// goes, its records keep no place of their own. Nothing changes where a
// noun's translation is empty.
void WriteCompound(std::u32string& output, std::size_t first, std::size_t of, std::size_t second,
                   std::size_t second_end, std::u32string_view first_typed, std::u32string_view second_typed,
                   const RecordSink* sink, std::size_t first_record, std::size_t second_record);

// The English adjectives that Spanish says before their noun too stay
// there, and agree with it: "the following commands" is "las siguientes
// órdenes", "the same house" "la misma casa" (following, same, next). Never
// across a line end, a removed mark or a kept one.
bool StaysBeforeNoun(Direction direction, const WordAhead& first, const WordAhead& second, WordClasses::Kind first_kind,
                     WordClasses::Kind second_kind);
// Their translations emitted one after the other from `first` (the noun's
// up to `second_end`, its marks and separator after it): the adjective takes
// the noun's gender and number as below; its records from `first_record` on,
// and the noun's after them, follow.
void AgreeAdjectiveBefore(const WordClasses& classes, std::u32string& output, std::size_t first, std::size_t second_end,
                          const RecordSink* sink, std::size_t first_record);

// After an English adjective and noun changed places, the Spanish adjective
// output[first + length of the noun + 1, second_end) takes the noun's gender
// and number ("la casa blanca", "los paquetes nuevos"): -o becomes -a, and a
// plural adds -s after a vowel, -es after l, r, n, d. The noun is
// output[first, ...) up to its space. Its record, the last, follows it.
void AgreeAdjective(const WordClasses& classes, std::u32string& output, std::size_t first, std::size_t second_end,
                    const RecordSink* sink);

// The little words: a word whose translation its next word decides. From
// Spanish, "se" before a word goes ("se puede" is "can") and "para" before
// an infinitive is "to"; from English, "do" before "not" goes ("do not use"
// is "no usar"), "to" before a verb is "para", and "it" before a verb goes
// ("it shows" is "muestra"). Never across a line end or a mark.
// "will" and "would" before a verb go too, and the verb's Spanish
// translation then takes their tense ("will show" is "mostrará"). After
// them, after "to" and after can, could, must, should, may, might and
// cannot, the verb is an infinitive: where the dictionary gives it as
// something else, it takes the infinitive the word classes give the
// English verb ("can change" is "puede cambiar", not "puede cambio").
enum class Tense { None, Infinitive, Future, Conditional };
struct LittleWord {
  bool applies = false;
  std::u32string_view text;   // empty: the word goes, and its capital to what follows
  Tense tense = Tense::None;  // for what follows
  bool stays = false;         // the word keeps its own translation
};
// `next_kind` is the class of the next word, which a run knows already.
LittleWord LittleWordOf(Direction direction, const WordAhead& word, const WordAhead& next, WordClasses::Kind next_kind);
// Every little word is short and begins with one of a few letters: a run
// asks no more of most words.
inline bool MayBeLittleWord(Direction direction, std::u32string_view typed) {
  if (typed.size() > 6 || typed.empty()) return false;
  const char32_t first = typed.front() < 128 ? typed.front() | 0x20 : FoldCase(typed.front());
  if (direction == Direction::SpanishToEnglish) return typed.size() <= 4 && (first == U's' || first == U'p');
  return first == U'd' || first == U't' || first == U'w' || first == U'i' || first == U'y' || first == U'c' ||
         first == U'm' || first == U's';
}
// The word's translation is output[begin, end), its separator up to `next`;
// its records from `record` on. Returns whether the word went.
bool ApplyLittleWord(const LittleWord& rule, std::u32string& output, std::size_t begin, std::size_t end,
                     std::size_t next, std::u32string_view typed, const RecordSink* sink, std::size_t record);
// The first letter from `from` on made a capital; false when there is none.
bool CapitalizeFrom(std::u32string& output, std::size_t from);
// The first word from `from` on, the translation of the English verb
// `typed` (empty: of more than one word), made its infinitive where it is
// none, then put in the tense; its records (from `record` on) follow.
// False when there is no word there.
bool ApplyTense(const WordClasses& classes, Tense tense, std::u32string_view typed, std::u32string& output,
                std::size_t from, const RecordSink* sink, std::size_t record);

// The article rule, from English: "the" and "a" take the gender and number
// of the Spanish noun their next word gives ("la casa", "las casas", "una
// casa"), and "de el", "a el" contract ("del sistema"). So do the words
// that go before a noun as they do: this, these, those, other, many, some,
// our, your, its, his, her, their ("esta opción", "otras opciones", "sus
// archivos"), though only where the noun's gender and number are known.
// An article is one with nothing between it and its next word, which is no
// article itself.
enum class Article { None, Definite, Indefinite, This, Those, Other, Many, Some, Our, Your, Their };
Article ArticleOf(const WordAhead& word, const WordAhead& next);
// The same test, of one word and at once: most are no article.
inline bool MayBeArticle(std::u32string_view typed) {
  if (typed.size() > 5 || typed.empty()) return false;
  const char32_t first = typed.front() < 128 ? typed.front() | 0x20 : FoldCase(typed.front());
  return first == U't' || first == U'a' || first == U'o' || first == U'm' || first == U's' || first == U'y' ||
         first == U'i' || first == U'h';
}
// The article's translation is output[begin, end), its separator after it,
// and the next word's from `next`; the article's records from `record` on.
void AgreeArticle(const WordClasses& classes, Article article, std::u32string& output, std::size_t begin,
                  std::size_t end, std::size_t next, const RecordSink* sink, std::size_t record);

}  // namespace parlavo
