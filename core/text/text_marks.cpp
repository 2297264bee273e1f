/*
 * Finds marks by binary search, which works here because marks that are sorted and apart have
 * their ends in order as well as their beginnings.
 */
#include "text/text_marks.h"

#include <algorithm>

namespace parlavo {
namespace {

// The first mark that ends after `position`.
std::vector<TextMark>::const_iterator FirstEndingAfter(const std::vector<TextMark>& marks, std::size_t position) {
  return std::upper_bound(marks.begin(), marks.end(), position,
                          [](std::size_t at, const TextMark& mark) { return at < mark.end(); });
}

}  // namespace

std::span<const TextMark> MarksIn(const std::vector<TextMark>& marks, std::size_t from, std::size_t to) {
  // Marks that only touch the range stay out: with marks [2,5) and [8,10), the range from 5 to 8
  // gives an empty span.
  const auto first = FirstEndingAfter(marks, from);
  const auto last =
      std::lower_bound(first, marks.end(), to, [](const TextMark& mark, std::size_t at) { return mark.begin < at; });
  return {first, last};
}

const TextMark* MarkAt(const std::vector<TextMark>& marks, std::size_t position) {
  const auto after = std::upper_bound(marks.begin(), marks.end(), position,
                                      [](std::size_t at, const TextMark& mark) { return at < mark.begin; });
  if (after == marks.begin()) return nullptr;
  // Where two marks touch, the later one is found: with [2,5) and [5,7), position 5 is on the
  // second.
  const TextMark& mark = *(after - 1);
  return position <= mark.end() ? &mark : nullptr;
}

}  // namespace parlavo
