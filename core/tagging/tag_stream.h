#pragma once

#include <optional>
#include <string_view>

#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "dictionary/word_hash.h"
#include "tagging/tag_set.h"
#include "tagging/word_tagger.h"

namespace parlavo {

// A word as the tagger reads it.
struct TaggerWord {
  std::string_view key;                               // in lower case, accents kept (TaggerKeyOf)
  SideKey side;                                       // SideKeyOf(key)
  WordClasses::Kind kind = WordClasses::Kind::Other;  // its class in the word classes
  bool capital = false;                               // its first letter
  bool digit = false;                                 // anywhere in it
  Break before = Break::None;                         // what lies between it and the word before
};

// Tags a line's words one by one, greedily from left to right. The window:
// a word's tag depends on the word itself, the word before it and the word
// after it, the breaks on either side of it, and the tags chosen for the two
// words before it; nothing reaches across a line's end. A word's tag is
// known once the word after it is given, so a text given in pieces, cut
// anywhere, is tagged as the whole text is. One stream per run and
// direction, over a table that stays as it was while the stream lives; it
// holds no memory beyond one word. With an empty table (none could be read)
// each word takes its class in the word classes.
class TagStream {
 public:
  TagStream(const WordTagger& tagger, Direction from)
      : tagger_(tagger),
        from_(from),
        fallback_(tagger.empty()),
        shapes_(tagger.ShapeTable(from)),
        after_(tagger.AfterTable(from)) {}

  // The next word of the line; returns the tag of the word before it (none
  // for a line's first word).
  std::optional<Tag> Push(const TaggerWord& word);
  // The line ends, after a mark (`trailing`) or none (Break::Line); returns
  // the tag of its last word, if it had one.
  std::optional<Tag> EndLine(Break trailing = Break::Line);

 private:
  Tag Choose(const WordTagger::Scores& next, Break after);

  const WordTagger& tagger_;
  Direction from_;
  bool fallback_;  // no table: the word classes' class
  const WordTagger::Scores* shapes_;
  const WordTagger::Scores* after_;
  bool waiting_ = false;             // a word waits for the one after it
  WordTagger::WordScores words_[2];  // the waiting word's, and the next one's
  std::size_t waiting_word_ = 0;
  WordClasses::Kind kind_ = WordClasses::Kind::Other;
  std::size_t shape_capital_ = 0, shape_digit_ = 0;
  Break before_ = Break::Line;
  WordTagger::Scores previous_;  // the word before the waiting one, as a neighbour
  std::size_t tag_before_ = kTagCount, tag_two_before_ = kTagCount;
};

}  // namespace parlavo
