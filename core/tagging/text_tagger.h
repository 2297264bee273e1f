#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "tagging/tag_stream.h"
#include "tagging/word_tagger.h"

namespace parlavo {

struct TaggedWord {
  std::u32string word;  // as written, without the marks at its edges
  Tag tag;
};

// Tags a plain text fed in pieces cut anywhere: words are split at spaces,
// tabs and line ends, and the marks at their edges (anything but a letter or
// a digit) are the breaks between them, ". ! ? : …" ending a sentence. What
// the tools, the tests and the benchmark tag whole texts with; a run has its
// own words and feeds a TagStream.
class TextTagger {
 public:
  // `classes` may be null: every word is then of no class.
  TextTagger(const WordTagger& tagger, const WordClasses* classes, Direction from)
      : classes_(classes), from_(from), stream_(tagger, from) {}

  // Appends to `out` each word whose tag is known.
  void Feed(std::u32string_view piece, std::vector<TaggedWord>& out);
  // The text ends.
  void Finish(std::vector<TaggedWord>& out);

 private:
  void Token(std::u32string_view token, std::vector<TaggedWord>& out);
  void EndLine(std::vector<TaggedWord>& out);
  void Mark(char32_t c);

  const WordClasses* classes_;
  Direction from_;
  TagStream stream_;
  std::u32string partial_;     // a token the piece's end may have cut
  std::u32string waiting_;     // the word whose tag the next word gives
  Break marks_ = Break::None;  // since the last word
  std::string key_, folded_;   // the tagger's key and the word classes'
};

}  // namespace parlavo
