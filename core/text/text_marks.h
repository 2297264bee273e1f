#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace parlavo {

// Spans of a text that a window marks (the words a run could not find, or
// found only by a guess), sorted by where they begin and never overlapping.
struct TextMark {
  enum class Kind : std::uint8_t { Unknown, Guessed };
  std::size_t begin = 0;
  std::uint32_t length = 0;
  Kind kind = Kind::Unknown;

  std::size_t end() const { return begin + length; }
  bool operator==(const TextMark&) const = default;
};

// The text changed at `position`: `removed` characters went and `added`
// came. Marks after the change move with it; a mark the change meets, even
// at an edge, goes, since what it marked is no longer what the run wrote.
// Any spans kept as the marks are (sorted and apart, with a `begin` and an
// `end()`) follow the edits so.
template <typename Span>
void ShiftMarks(std::vector<Span>& marks, std::size_t position, std::size_t removed, std::size_t added) {
  const std::size_t changed_end = position + removed;
  // Touched: a mark that meets the change, even only at an edge (a letter
  // typed just after a word makes another word).
  const auto first = std::lower_bound(marks.begin(), marks.end(), position,
                                      [](const Span& mark, std::size_t at) { return mark.end() < at; });
  const auto last = std::upper_bound(first, marks.end(), changed_end,
                                     [](std::size_t at, const Span& mark) { return at < mark.begin; });
  for (auto after = marks.erase(first, last); after != marks.end(); ++after)
    after->begin = after->begin - removed + added;
}

// The marks that reach into [from, to).
std::span<const TextMark> MarksIn(const std::vector<TextMark>& marks, std::size_t from, std::size_t to);

// The mark holding `position` (its end included, as a cursor after a word
// is on it), if any.
const TextMark* MarkAt(const std::vector<TextMark>& marks, std::size_t position);

}  // namespace parlavo
