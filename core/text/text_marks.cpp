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

void ShiftMarks(std::vector<TextMark>& marks, std::size_t position, std::size_t removed, std::size_t added) {
  const std::size_t changed_end = position + removed;
  // Touched: a mark that meets the change, even only at an edge (a letter
  // typed just after a word makes another word).
  const auto first = std::lower_bound(marks.begin(), marks.end(), position,
                                      [](const TextMark& mark, std::size_t at) { return mark.end() < at; });
  const auto last = std::upper_bound(first, marks.end(), changed_end,
                                     [](std::size_t at, const TextMark& mark) { return at < mark.begin; });
  for (auto after = marks.erase(first, last); after != marks.end(); ++after)
    after->begin = after->begin - removed + added;
}

std::span<const TextMark> MarksIn(const std::vector<TextMark>& marks, std::size_t from, std::size_t to) {
  const auto first = FirstEndingAfter(marks, from);
  const auto last =
      std::lower_bound(first, marks.end(), to, [](const TextMark& mark, std::size_t at) { return mark.begin < at; });
  return {first, last};
}

const TextMark* MarkAt(const std::vector<TextMark>& marks, std::size_t position) {
  const auto after = std::upper_bound(marks.begin(), marks.end(), position,
                                      [](std::size_t at, const TextMark& mark) { return at < mark.begin; });
  if (after == marks.begin()) return nullptr;
  const TextMark& mark = *(after - 1);
  return position <= mark.end() ? &mark : nullptr;
}

}  // namespace parlavo
