#include "tagging/tag_stream.h"

#include <algorithm>
#include <cstdint>

namespace parlavo {

Tag TagStream::Choose(const WordTagger::Scores& next, Break after) {
  if (tagger_.empty()) {
    switch (kind_) {
      case WordClasses::Kind::Noun:
        return Tag::Noun;
      case WordClasses::Kind::Adjective:
        return Tag::Adjective;
      case WordClasses::Kind::Verb:
        return Tag::Verb;
      default:
        return Tag::Other;
    }
  }
  WordTagger::Scores sum = word_.current;
  sum.Add(previous_);
  sum.Add(next);
  sum.Add(tagger_.ShapeScores(from_, ShapeOf(shape_capital_, shape_digit_, before_, after)));
  sum.Add(tagger_.AfterScores(from_, tag_before_, tag_two_before_));
  // The highest score, the first tag of equals: each score with its tag's
  // place from the end below it, so that one maximum over all of them, which
  // the vector units take without a branch, says both.
  std::int32_t highest = INT32_MIN;
  for (std::size_t i = 0; i < 16; ++i)
    highest = std::max(highest, i < kTagCount ? sum.of[i] * 16 + static_cast<std::int32_t>(15 - i) : INT32_MIN);
  const std::size_t best = 15 - static_cast<std::size_t>(highest & 15);
  tag_two_before_ = tag_before_;
  tag_before_ = best;
  previous_ = word_.previous;
  return static_cast<Tag>(best);
}

std::optional<Tag> TagStream::Push(const TaggerWord& word) {
  WordTagger::WordScores scores;
  tagger_.ScoresOf(from_, word.key, word.side, word.kind, scores);
  std::optional<Tag> tag;
  if (waiting_) tag = Choose(scores.next, word.before);
  before_ = waiting_ ? word.before : Break::Line;
  word_ = scores;
  kind_ = word.kind;
  shape_capital_ = word.capital;
  shape_digit_ = word.digit;
  waiting_ = true;
  return tag;
}

std::optional<Tag> TagStream::EndLine(Break trailing) {
  std::optional<Tag> tag;
  if (waiting_) tag = Choose(WordTagger::Scores(), trailing == Break::None ? Break::Line : trailing);
  waiting_ = false;
  previous_ = WordTagger::Scores();
  tag_before_ = tag_two_before_ = kTagCount;
  return tag;
}

}  // namespace parlavo
