#pragma once

// The articles and agreement, into Spanish: an article or a word that goes
// before a noun as one does takes the gender and number of its noun ("las
// casas", "del sistema"), and so does an adjective, after its noun or before
// it. Reads the words ahead and their classes, and the Spanish nouns'
// gender and number in the translation already written; rewrites the
// article's or the adjective's translation in place, output[begin, end)
// (with "de" or "a" before it for a contraction), and shifts the records
// after it.
#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "engine/run_word.h"
#include "engine/word_record.h"
#include "text/letter_case.h"

namespace parlavo {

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
