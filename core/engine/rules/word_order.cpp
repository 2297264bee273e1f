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
  return first_kind == Kind::Adjective ? U" " : U" de ";
}

void SwapLastTwo(std::u32string& output, std::size_t first, std::size_t second, std::size_t second_end,
                 std::u32string_view first_typed, std::u32string_view second_typed, const RecordSink* sink,
                 std::size_t first_record, std::size_t second_record, std::u32string_view between) {
  thread_local std::u32string swapped;
  const std::size_t first_length = second - 1 - first, second_length = second_end - second;
  if (first_length == 0 || second_length == 0) return;  // an empty translation has no place to change
  swapped.assign(output, second, second_length);
  swapped.append(between);
  swapped.append(output, first, first_length);
  // "Casa blanca" is "White house": the capital goes with the place.
  const std::size_t moved = second_length + between.size();
  if (IsCapitalLetter(first_typed.front()) && IsSmallLetter(second_typed.front())) {
    swapped[0] = Cp1252Capital(swapped[0]);
    const bool acronym = std::any_of(swapped.begin() + static_cast<std::ptrdiff_t>(moved) + 1, swapped.end(),
                                     [](char32_t c) { return IsCapitalLetter(c); });
    if (!acronym) swapped[moved] = Cp1252Small(swapped[moved]);
  }
  output.replace(first, second_end - first, swapped);
  if (!sink) return;
  auto& records = *sink->records;
  for (std::size_t r = first_record; r < second_record; ++r) records[r].output_begin += moved;
  for (std::size_t r = second_record; r < records.size(); ++r) records[r].output_begin -= first_length + 1;
  std::rotate(records.begin() + static_cast<std::ptrdiff_t>(first_record),
              records.begin() + static_cast<std::ptrdiff_t>(second_record), records.end());
}

}  // namespace parlavo
