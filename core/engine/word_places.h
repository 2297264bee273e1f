#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"
#include "engine/run_options.h"
#include "engine/word_record.h"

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

// What a run leaves of its words, kept by whoever shows its translation:
// the text as the run read it, the translation it gave and its records, from
// which the place of a word of the translation is found when asked, long
// after, with no second translation.
class RecordedTranslation {
 public:
  RecordedTranslation() = default;
  // `source` with LF line breaks, as a text box holds it; `translation` and
  // `records` as a run over it with `keep_punctuation` gave them.
  RecordedTranslation(std::u32string_view source, bool keep_punctuation, std::u32string translation,
                      std::vector<WordRecord> records);

  const std::u32string& translation() const { return translation_; }
  std::span<const WordRecord> records() const { return records_; }
  // The place holding `position` of the translation, if a word's is there.
  std::optional<WordPlace> PlaceAt(std::size_t position) const;
  // Every word's, in the translation's order.
  std::vector<WordPlace> Places() const;

 private:
  WordPlace PlaceOf(std::size_t record) const;

  std::u32string read_;  // RunSourceText of the source, where the records place the words
  std::u32string translation_;
  std::vector<WordRecord> records_;
  bool keep_punctuation_ = false;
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
ShownPlace PlaceInShown(const RecordedTranslation& recorded, std::u32string_view shown, std::size_t position);

// A word of the translation the user replaced by another of its
// translations: where the pick stands in the shown translation, and what
// the run had written there. Kept as the marks are, it follows the edits
// (see ShiftMarks): one that an edit meets goes.
struct PickedWord {
  std::size_t begin = 0, length = 0;
  std::u32string made;

  std::size_t end() const { return begin + length; }
};

// The word at `position` of `shown` traced back through the run's records
// (PlaceInShown). The words `picked` since (sorted and apart) are traced as
// the run wrote them, so that one can be picked again, and the words beside
// them as well; where that finds nothing, the translation as shown is
// traced (a pick may be what the run wrote).
ShownPlace TraceShownWord(const RecordedTranslation& recorded, std::u32string_view shown, std::size_t position,
                          const std::vector<PickedWord>& picked = {});
// The same through a translation of `source` (LF line breaks) made now.
ShownPlace TraceShownWord(const Dictionary& dictionary, std::u32string_view source, Direction direction,
                          const RunOptions& options, std::u32string_view shown, std::size_t position,
                          const std::vector<PickedWord>& picked = {});

}  // namespace parlavo
