#pragma once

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
void ShiftMarks(std::vector<TextMark>& marks, std::size_t position, std::size_t removed, std::size_t added);

// The marks that reach into [from, to).
std::span<const TextMark> MarksIn(const std::vector<TextMark>& marks, std::size_t from, std::size_t to);

// The mark holding `position` (its end included, as a cursor after a word
// is on it), if any.
const TextMark* MarkAt(const std::vector<TextMark>& marks, std::size_t position);

}  // namespace parlavo
