#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo {

// Formatting inside a block of a document, as the document wrote it: a tag
// that wraps characters [begin, end) of the block's text, or a point
// (begin == end: a line break, an image, a tag left open) that stands
// between them.
struct InlineMark {
  std::size_t begin = 0, end = 0;
  std::string open, close;  // the document's own bytes; a point has `open` only
  bool point = false;
  // A point that takes the place of the space at `begin` (a line break
  // inside a block: the run reads a space there).
  bool in_space = false;
  // The mark it lies within, by its place in the block's marks (before its
  // own); -1 for none. The reader knows it from the document's nesting.
  std::ptrdiff_t parent = -1;
  // A point that is part of what its tag holds (a tab in a run of Office
  // Open XML), which must stay inside a tag of its kind wherever it goes.
  bool inside = false;
  bool operator==(const InlineMark&) const = default;
};

// A paragraph, a cue, a cell: translated as one sentence, its marks in the
// order the document opens them (an outer tag before the tags inside it).
// A tag's text lies within its parent's, and its siblings' do not overlap.
struct TextBlock {
  std::u32string text;
  std::vector<InlineMark> marks;
};

// A word as a run placed it: its characters in the block's text and in the
// translation.
struct PlacedWord {
  std::size_t source_begin = 0, source_end = 0;
  std::size_t output_begin = 0, output_end = 0;
};

// The marks of `block` placed in its translation: each tag around the
// translations of the words it wrapped, each point after the word it
// followed. A tag whose words the translation parted wraps all of them but
// never crosses another: the marks stay nested as they were.
std::vector<InlineMark> PlaceMarks(const TextBlock& block, std::u32string_view translation,
                                   std::span<const PlacedWord> words);

// Writes a translated block: its characters through `write_text` (the
// document's encoding and escapes), its marks' bytes as they are.
using TextWriter = std::function<void(std::u32string_view, std::string&)>;
void WriteBlock(std::u32string_view translation, std::span<const InlineMark> marks, const TextWriter& write_text,
                std::string& bytes);

}  // namespace parlavo
