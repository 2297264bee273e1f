#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "engine/words/run_word.h"
#include "tagging/tag_stream.h"
#include "tagging/word_tagger.h"

namespace parlavo {

// The tagger over a run's words, as both runs feed it: each word once, in
// order, numbered by the caller. The marks at a word's edges (kept or
// removed) are the breaks between words; a word without a letter or digit
// (a dash, a space's empty word) is only marks. A word's tag is known once
// the next word with letters is given, at a line's end, or at the text's end.
class RunTags {
 public:
  struct Known {
    std::size_t word = 0;
    WordClasses::Kind kind = WordClasses::Kind::Other;  // the class the rules take
  };
  // A word's keys, worked out a few words ahead of its Push: its rows in
  // the tables are asked for while the words before it are tagged.
  struct Keys {
    std::string key, folded;  // the tagger's and the word classes'
    SideKey side, folded_side;
    std::size_t begin = 0, end = 0;  // its letters or digits, in its core
  };
  RunTags(const WordTagger& tagger, const WordClasses& classes, Direction from)
      : tagger_(tagger), classes_(classes), from_(from), stream_(tagger, from) {}

  void Prepare(const WordAhead& word, Keys& keys) const;
  // Word `number`, with its Keys; `sentence_after`: the mark removed after
  // it (mark_after) ended a sentence. Returns how many tags it made known,
  // into `known`.
  std::size_t Push(std::size_t number, const WordAhead& word, const Keys& keys, bool sentence_after, Known (&known)[2]);
  // The text ends: the last word's tag, if one waits.
  std::size_t End(Known (&known)[2]);
  // The word whose tag waits for the next word, if one does.
  std::optional<std::size_t> waiting() const { return waiting_; }

 private:
  void Marks(std::u32string_view marks);
  Known Chosen(Tag tag) const;  // the waiting word's

  const WordTagger& tagger_;
  const WordClasses& classes_;
  Direction from_;
  TagStream stream_;
  std::optional<std::size_t> waiting_;  // the word whose tag the next one gives
  Break marks_ = Break::None;           // since the last word with letters
};

}  // namespace parlavo
