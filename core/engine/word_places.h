#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"
#include "engine/run_options.h"

namespace parlavo {

// Where each piece of a translation came from: the word it translated and
// the characters it wrote for it, so that a word picked in the translation
// can be traced back to the dictionary.
struct WordPlace {
  std::u32string word;             // the word looked up, its edge marks set aside; a phrase's words;
                                   // one part of a hyphen compound translated part by part
  std::size_t begin = 0, end = 0;  // what it became in the translation, without edge marks or separator
  bool phrase = false;
};
struct PlacedTranslation {
  std::u32string translation;  // as a run gives it, with LF line breaks, ending as the text ends
  std::vector<WordPlace> places;
};

// The translation of `source` (LF line breaks, as a text box holds it), the
// same as a run makes, with each piece's place.
PlacedTranslation TranslateWithPlaces(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                                      const RunOptions& options);

// The place holding `position` of the translation, if a word's is there.
const WordPlace* PlaceAt(const PlacedTranslation& placed, std::size_t position);

// The same in `shown`, the translation as the user may have edited it since
// (without what a window shows after its end):
// what is alike at both ends of the two is traced, the edited middle is not.
// The place found is given in `shown`'s characters.
struct ShownPlace {
  std::optional<WordPlace> place;
  bool edited = false;  // a word is there, in a part the user changed
};
ShownPlace PlaceInShown(const PlacedTranslation& placed, std::u32string_view shown, std::size_t position);

// A word of the translation the user replaced by another of its
// translations: where the pick stands in the shown translation, and what
// the run had written there. Kept as the marks are, it follows the edits
// (see ShiftMarks): one that an edit meets goes.
struct PickedWord {
  std::size_t begin = 0, length = 0;
  std::u32string made;

  std::size_t end() const { return begin + length; }
};

// The word at `position` of `shown` traced back through `source` (both with
// LF line breaks). A line translates alone as it does within the text, so
// only the line that holds the position is translated again, unless the
// user changed how many lines the translation has. The words `picked`
// since (sorted and apart) are traced as the run wrote them, so that one
// can be picked again, and the words beside them as well; where that finds
// nothing, the translation as shown is traced (the dictionary may give a
// pick by now).
ShownPlace TraceShownWord(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                          const RunOptions& options, std::u32string_view shown, std::size_t position,
                          const std::vector<PickedWord>& picked = {});

}  // namespace parlavo
