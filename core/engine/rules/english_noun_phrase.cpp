/*
 * Mends two joints of a Spanish noun phrase translated from English: the plural of "mi", "tu" or
 * "su", and the "de" or "del" an adverb of place or time needs before its noun. The English word
 * typed at a record picks the repair, and the Spanish values of that record and the next decide
 * whether it is made. Both repairs need the two records side by side with no mark between them,
 * and rewrite one record's value.
 */
#include "engine/rules/english_noun_phrase.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/rules/sentence_words.h"

namespace parlavo {

using rules::Code;
using rules::FirstWord;
using rules::FirstWordOf;
using rules::InCaseOf;
using rules::NextWritten;
using rules::SameFolded;
using rules::TypedCode;
using rules::WordSpan;

namespace {

// The English words before a noun phrase: articles, demonstratives, possessives.
bool OpensNounPhrase(std::uint64_t code) {
  // These are codes of words as typed in English, so the test does not depend on how the article
  // or possessive was translated.
  switch (code) {
    case Code(U"the"):
    case Code(U"a"):
    case Code(U"an"):
    case Code(U"my"):
    case Code(U"your"):
    case Code(U"his"):
    case Code(U"her"):
    case Code(U"its"):
    case Code(U"our"):
    case Code(U"their"):
    case Code(U"this"):
    case Code(U"that"):
    case Code(U"these"):
    case Code(U"those"):
      return true;
    default:
      return false;
  }
}

// The Spanish adverbs of place and time that take "de" before a noun.
bool TakesDe(std::u32string_view spanish) {
  // The whole value is compared, so one that already reads "cerca de" does not match and gains no
  // second "de".
  for (const std::u32string_view adverb : {U"cerca", U"detrás", U"dentro", U"fuera", U"antes", U"después", U"delante",
                                           U"debajo", U"encima", U"enfrente", U"lejos", U"alrededor"})
    if (SameFolded(spanish, adverb)) return true;
  return false;
}

// "near the river": "cerca del río".
void AdverbTakesDe(const WordClasses& classes, RecordBatch& batch, std::size_t first, std::size_t r, std::size_t end) {
  RunRecord& adverb = batch.records[r];
  // A line's end or a mark after the adverb closes its phrase: "he is near." keeps a bare "cerca".
  if (adverb.line_end || !adverb.after.empty() || !TakesDe(batch.Value(adverb))) return;
  // "the above example" is an adjective's place.
  if (r > first && OpensNounPhrase(TypedCode(batch.records[r - 1]))) return;
  const std::size_t n = NextWritten(batch, r + 1, end);
  if (n == end || n != r + 1) return;
  RunRecord& next = batch.records[n];
  if (!next.before.empty()) return;
  // A translation that already brings its own "de" or "del" is left alone, as is one that opens
  // with "que".
  const std::u32string_view next_first = FirstWord(batch, next);
  if (next_first.empty() || SameFolded(next_first, U"de") || SameFolded(next_first, U"del") ||
      SameFolded(next_first, U"que"))
    return;
  // A noun phrase: an article or a possessive, a name ("cerca de Madrid"),
  // or after a word of time a noun alone ("después de cenar" is "after dinner").
  const bool time = SameFolded(batch.Value(adverb), U"antes") || SameFolded(batch.Value(adverb), U"después");
  // The article and the capital are looked for in the English word, the noun in the Spanish one. A
  // bare noun after an adverb of place, as in "near water", gets no "de".
  if (!OpensNounPhrase(TypedCode(next)) && !(time && classes.SpanishNoun(next_first)) &&
      !IsCapitalLetter(next.word.typed[0]))
    return;
  // "de" and "el" contract, so the article's record changes and the adverb's stays: "cerca" and
  // "el río" give "cerca" and "del río". Only the first word's span is replaced, which keeps a
  // noun held in the same value.
  if (SameFolded(next_first, U"el")) {
    const std::u32string_view value = batch.Value(next);
    const WordSpan span = FirstWordOf(value);
    batch.ReplaceInValue(next, span.begin, span.end, InCaseOf(U"del", next_first));
    return;
  }
  const std::u32string_view value = batch.Value(adverb);
  std::u32string written(value);
  // The last two letters tell capitals throughout from a capital at the start: "CERCA" gives
  // "CERCA DE", "Cerca" gives "Cerca de".
  written +=
      IsCapitalLetter(value.back()) && value.size() > 1 && IsCapitalLetter(value[value.size() - 2]) ? U" DE" : U" de";
  batch.SetValue(adverb, written);
}

// "my parents": "mis padres".
void PossessiveNumber(const WordClasses& classes, RecordBatch& batch, std::size_t r, std::size_t end) {
  RunRecord& possessive = batch.records[r];
  const std::u32string_view value = batch.Value(possessive);
  // Only the bare singular matches, so "mis" is not given another "s".
  if (!(SameFolded(value, U"mi") || SameFolded(value, U"tu") || SameFolded(value, U"su")) || possessive.line_end ||
      !possessive.after.empty())
    return;
  const std::size_t n = NextWritten(batch, r + 1, end);
  if (n != r + 1 || !batch.records[n].before.empty()) return;
  // The number comes from the Spanish noun, not the English one: "padres" is plural, so "mi"
  // becomes "mis". A word not known as a noun leaves the possessive as it was.
  const auto noun = classes.SpanishNoun(FirstWord(batch, batch.records[n]));
  if (!noun || !noun->plural) return;
  std::u32string written(value);
  written.push_back(IsCapitalLetter(value.back()) && IsCapitalLetter(value.front()) && value.size() > 1 ? U'S' : U's');
  batch.SetValue(possessive, written);
}

}  // namespace

// `code` must be that of the word typed at `r`, as it is not checked again here. A listed word is
// only a candidate: "under" given as "bajo" stays unchanged, since TakesDe does not know "bajo".
void ApplyEnglishNounPhraseAt(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end,
                              std::size_t r, std::uint64_t code) {
  if (!options.classes) return;
  switch (code) {
    // "my" alone: the article rule gives the others their noun's number.
    case Code(U"my"):
      PossessiveNumber(*options.classes, batch, r, end);
      break;
    case Code(U"near"):
    case Code(U"behind"):
    case Code(U"inside"):
    case Code(U"outside"):
    case Code(U"before"):
    case Code(U"after"):
    case Code(U"under"):
    case Code(U"above"):
    case Code(U"below"):
    case Code(U"opposite"):
    case Code(U"around"):
    case Code(U"far"):
    case Code(U"front"):
    case Code(U"top"):
      AdverbTakesDe(*options.classes, batch, first, r, end);
      break;
    default:
      break;
  }
}

}  // namespace parlavo
