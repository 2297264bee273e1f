/*
 * Picks tags by adding up scores, one word behind its input. Push scores the new word into the
 * free one of two places, lets Choose settle the waiting word, then makes the new word the waiting
 * one. EndLine settles the last word and clears the context.
 */
#include "tagging/tag_stream.h"

namespace parlavo {

Tag TagStream::Choose(const WordTagger::Scores& next, Break after) {
  if (fallback_) {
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
  const WordTagger::WordScores& word = words_[waiting_word_];
  WordTagger::Scores sum = word.current;
  sum.Add(previous_);
  sum.Add(next);
  sum.Add(shapes_[ShapeOf(shape_capital_, shape_digit_, before_, after)]);
  // An index of kTagCount (13) stands for no word there: a line's first word reads 13 * kContexts
  // + 13.
  sum.Add(after_[tag_before_ * WordTagger::kContexts + tag_two_before_]);
  const auto best = static_cast<std::size_t>(WordTagger::Best(sum));
  tag_two_before_ = tag_before_;
  tag_before_ = best;
  previous_ = word.previous;
  return static_cast<Tag>(best);
}

std::optional<Tag> TagStream::Push(const TaggerWord& word) {
  // Into the other place than the waiting word's: what was there is read.
  const std::size_t place = 1 - waiting_word_;
  tagger_.ScoresOf(from_, word.key, word.side, word.kind, words_[place]);
  std::optional<Tag> tag;
  // Choose reads before_, kind_ and the shape of the waiting word, so it must run before these are
  // overwritten below.
  if (waiting_) tag = Choose(words_[place].next, word.before);
  // A line's first word has Line before it, whatever marks opened the line.
  before_ = waiting_ ? word.before : Break::Line;
  waiting_word_ = place;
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
