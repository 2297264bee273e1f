#include "documents/text_block.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace parlavo {
namespace {

bool SameLength(const PlacedWord& word) {
  return word.source_end - word.source_begin == word.output_end - word.output_begin;
}

// The marks at a word's edges that a tag or a point holds with the word
// (a quote, a comma) stay with it where the translation kept them.
std::size_t ExtendBack(std::u32string_view source, std::size_t from, std::size_t to, std::u32string_view output,
                       std::size_t at) {
  const std::size_t count = to - from;
  return count <= at && output.substr(at - count, count) == source.substr(from, count) ? at - count : at;
}

std::size_t ExtendForward(std::u32string_view source, std::size_t from, std::size_t to, std::u32string_view output,
                          std::size_t at) {
  const std::size_t count = to - from;
  return at + count <= output.size() && output.substr(at, count) == source.substr(from, count) ? at + count : at;
}

// Where a point at `position` of the text goes: after the translation of
// the word before it, or inside a word the translation kept as long.
std::size_t PlacePoint(std::u32string_view source, std::u32string_view output, std::span<const PlacedWord> words,
                       std::size_t position) {
  const PlacedWord* before = nullptr;
  for (const PlacedWord& word : words) {
    if (word.source_begin < position && position < word.source_end)
      return SameLength(word) ? word.output_begin + (position - word.source_begin) : word.output_end;
    if (word.source_end <= position &&
        (!before || word.source_end > before->source_end ||
         (word.source_end == before->source_end && word.output_end > before->output_end)))
      before = &word;
  }
  if (!before) return ExtendForward(source, 0, position, output, 0);
  return ExtendForward(source, before->source_end, position, output, before->output_end);
}

struct Span {
  std::size_t begin, end;
};

Span PlaceTag(std::u32string_view source, std::u32string_view output, std::span<const PlacedWord> words,
              const InlineMark& mark) {
  std::optional<Span> span;
  const PlacedWord* first = nullptr;
  const PlacedWord* last = nullptr;
  for (const PlacedWord& word : words) {
    if (word.source_end <= mark.begin || word.source_begin >= mark.end || word.source_begin == word.source_end)
      continue;
    // A tag that begins or ends inside a word: at the same letter where the
    // translation is as long, else around the whole word.
    const std::size_t begin = word.source_begin < mark.begin && SameLength(word)
                                  ? word.output_begin + (mark.begin - word.source_begin)
                                  : word.output_begin;
    const std::size_t end = word.source_end > mark.end && SameLength(word)
                                ? word.output_begin + (mark.end - word.source_begin)
                                : word.output_end;
    span = span ? Span{std::min(span->begin, begin), std::max(span->end, end)} : Span{begin, end};
    if (!first || word.source_begin < first->source_begin) first = &word;
    if (!last || word.source_end > last->source_end) last = &word;
  }
  if (!span) {  // it wraps no word: it stays where its text was, around the marks the translation kept of it
    const std::size_t at = PlacePoint(source, output, words, mark.begin);
    return {at, ExtendForward(source, mark.begin, mark.end, output, at)};
  }
  if (first->source_begin >= mark.begin && span->begin == first->output_begin)
    span->begin = ExtendBack(source, mark.begin, first->source_begin, output, span->begin);
  if (last->source_end <= mark.end && span->end == last->output_end)
    span->end = ExtendForward(source, last->source_end, mark.end, output, span->end);
  return *span;
}

}  // namespace

std::vector<InlineMark> PlaceMarks(const TextBlock& block, std::u32string_view translation,
                                   std::span<const PlacedWord> words) {
  std::vector<InlineMark> placed = block.marks;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    InlineMark& mark = placed[i];
    Span span{0, 0};
    if (mark.point) {
      span.begin = span.end = PlacePoint(block.text, translation, words, mark.begin);
      if (mark.in_space) {
        // The space nearest after the word it followed, else before it; a
        // translation of one word has none, and its lines join.
        std::size_t space = translation.find(U' ', span.begin);
        if (space == std::u32string_view::npos) space = translation.rfind(U' ', span.begin);
        if (space == std::u32string_view::npos)
          mark.open.clear();
        else
          span.begin = span.end = space;
      }
    } else {
      span = PlaceTag(block.text, translation, words, mark);
    }
    // Within its parent, and clear of the siblings placed before it: what
    // the translation moved among a sibling's words goes inside that
    // sibling, a tag that would cross one stops at its edge.
    for (bool moved = true; moved;) {
      moved = false;
      Span within{0, translation.size()};
      if (mark.parent >= 0) within = {placed[mark.parent].begin, placed[mark.parent].end};
      span.begin = std::clamp(span.begin, within.begin, within.end);
      span.end = std::clamp(span.end, span.begin, within.end);
      for (std::size_t j = 0; j < i && !moved; ++j) {
        const InlineMark& other = placed[j];
        if (other.parent != mark.parent || other.point || other.begin == other.end) continue;
        const bool empty = span.begin == span.end;
        if (empty ? other.begin < span.begin && span.begin < other.end
                  : other.begin <= span.begin && span.end <= other.end) {
          mark.parent = static_cast<std::ptrdiff_t>(j);
          moved = true;
        } else if (!empty && span.begin < other.end && span.end > other.begin) {
          if (span.begin >= other.begin)
            span.begin = other.end;
          else
            span.end = other.begin;
          span.end = std::max(span.end, span.begin);
        }
      }
    }
    mark.begin = span.begin;
    mark.end = span.end;
  }
  return placed;
}

namespace {

struct BlockWriter {
  std::u32string_view text;
  std::span<const InlineMark> marks;
  std::vector<std::vector<std::size_t>> children;  // by parent + 1
  const TextWriter& write_text;
  std::string& bytes;
  std::size_t cursor = 0;

  void TextTo(std::size_t position) {
    if (position <= cursor) return;
    write_text(text.substr(cursor, position - cursor), bytes);
    cursor = position;
  }

  void Node(std::size_t node, std::size_t end) {
    for (const std::size_t child : children[node]) {
      const InlineMark& mark = marks[child];
      TextTo(mark.begin);
      bytes += mark.open;
      if (mark.point) {
        if (mark.in_space && cursor < end && text[cursor] == U' ') ++cursor;
        continue;
      }
      Node(child + 1, std::max(mark.end, cursor));
      bytes += mark.close;
    }
    TextTo(end);
  }
};

}  // namespace

void WriteBlock(std::u32string_view translation, std::span<const InlineMark> marks, const TextWriter& write_text,
                std::string& bytes) {
  BlockWriter writer{translation, marks, std::vector<std::vector<std::size_t>>(marks.size() + 1), write_text, bytes};
  for (std::size_t i = 0; i < marks.size(); ++i) writer.children[marks[i].parent + 1].push_back(i);
  for (auto& siblings : writer.children)
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&](std::size_t a, std::size_t b) { return marks[a].begin < marks[b].begin; });
  writer.Node(0, translation.size());
}

}  // namespace parlavo
