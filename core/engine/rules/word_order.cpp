/*
 * Decides whether two neighbouring words trade places between Spanish and English order, and
 * carries the trade out on their records. The decision needs a fitting pair of classes and nothing
 * standing between the words; the swap exchanges only the word part of each record, so marks and
 * line ends keep their places.
 */
#include "engine/rules/word_order.h"

#include <algorithm>

#include "text/letter_case.h"

namespace parlavo {

std::u32string_view ChangesPlaces(const WordClasses& classes, Direction direction, const WordAhead& first,
                                  const WordAhead& second) {
  return ChangesPlaces(direction, first, second, classes.Of(direction, first.word.core),
                       classes.Of(direction, second.word.core));
}

std::u32string_view ChangesPlaces(Direction direction, const WordAhead& first, const WordAhead& second,
                                  WordClasses::Kind first_kind, WordClasses::Kind second_kind) {
  using Kind = WordClasses::Kind;
  const bool from_spanish = direction == Direction::SpanishToEnglish;
  if (from_spanish ? first_kind != Kind::Noun : first_kind != Kind::Adjective && first_kind != Kind::Noun) return {};
  if (first.line_end || first.mark_after || !first.word.after.empty() || !second.word.before.empty() ||
      first.word.core.empty() || second.word.core.empty())
    return {};
  const Kind trailing = second_kind;
  if (from_spanish) return trailing == Kind::Adjective ? U" " : U"";
  if (trailing != Kind::Noun) return {};
  // The second word is a noun here, so the first one's class decides: "white house" gives " ",
  // "package manager" gives " de ".
  return first_kind == Kind::Adjective ? U" " : U" de ";
}

bool SwapWords(RecordBatch& batch, RunRecord& first, RunRecord& second, Separator between) {
  if (first.word.value_length == 0 || second.word.value_length == 0) return false;
  const std::u32string_view first_typed = first.word.typed, second_typed = second.word.typed;
  // A word holds offsets into the batch's values, so no text moves; from here on `first` holds
  // what was the second translation.
  std::swap(first.word, second.word);
  first.separator = between;
  // "Casa blanca" is "White house": the capital goes with the place.
  if (IsCapitalLetter(first_typed.front()) && IsSmallLetter(second_typed.front())) {
    std::u32string& values = batch.values();
    char32_t& opening = values[first.word.value_begin];
    opening = Cp1252Capital(opening);
    const std::u32string_view moved = batch.Value(second);
    // A capital further in, as in "USA", belongs to the word's own spelling, so its first letter
    // is then left alone too.
    if (std::none_of(moved.begin() + 1, moved.end(), [](char32_t c) { return IsCapitalLetter(c); })) {
      char32_t& letter = values[second.word.value_begin];
      letter = Cp1252Small(letter);
    }
  }
  return true;
}

}  // namespace parlavo
