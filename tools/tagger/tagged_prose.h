#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "tagging/tag_set.h"

namespace parlavo::tagger_tool {

// A word of tagged prose, as the tagger would read it, and its tag.
struct ProseWord {
  std::string key;  // its TaggerKeyOf
  WordClasses::Kind kind = WordClasses::Kind::Other;
  bool capital = false, digit = false;
  Break before = Break::None, after = Break::None;
  Tag tag = Tag::Other;
};
using ProseLine = std::vector<ProseWord>;

// Reads the lines build_tagger.py writes ("word<TAB>tag", "." for a mark
// that ends a sentence, "," for another, an empty line after a paragraph).
Status ReadTaggedProse(const std::string& file, const WordClasses& classes, Direction from,
                       std::vector<ProseLine>& lines);

}  // namespace parlavo::tagger_tool
