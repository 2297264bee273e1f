#pragma once

// The articles and agreement, into Spanish: an article or a word that goes
// before a noun as one does takes the gender and number of its noun ("las
// casas", "del sistema"), and so does an adjective, after its noun or before
// it. Reads the words ahead and their classes, and the Spanish nouns'
// gender and number in the records' translations; rewrites the article's or
// the adjective's record (and joins "de" or "a" before it for a
// contraction).
#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "engine/run_record.h"
#include "engine/words/run_word.h"
#include "text/letter_case.h"

namespace parlavo {

// The English adjectives that Spanish says before their noun too stay
// there, and agree with it: "the following commands" is "las siguientes
// órdenes", "the same house" "la misma casa" (following, same, next). Never
// across a line end, a removed mark or a kept one.
bool StaysBeforeNoun(Direction direction, const WordAhead& first, const WordAhead& second, WordClasses::Kind first_kind,
                     WordClasses::Kind second_kind);
// The adjective's record takes the gender and number of the noun's after
// it, as below.
void AgreeAdjectiveBefore(const WordClasses& classes, RecordBatch& batch, RunRecord& adjective, const RunRecord& noun);

// After an English adjective and noun changed places, the Spanish adjective
// takes the noun's gender and number ("la casa blanca", "los paquetes
// nuevos"): -o becomes -a, and a plural adds -s after a vowel, -es after l,
// r, n, d. A translation of more than one word stays.
void AgreeAdjective(const WordClasses& classes, RecordBatch& batch, const RunRecord& noun, RunRecord& adjective);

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
// The article is record `a` of the batch, what follows it (a word, a pair
// or a phrase) the records after it; the record before it, if any, is the
// word before it.
void AgreeArticle(const WordClasses& classes, Article article, RecordBatch& batch, std::size_t a);

}  // namespace parlavo
