/*
 * Converts tags to and from their names and to the rules' classes, and words to the tagger's keys.
 */
#include "tagging/tag_set.h"

#include "dictionary/word_key.h"

namespace parlavo {
namespace {

// In the order of Tag's enumerators, since TagName and TagNamed take the position as the tag's
// value: "adj" at 2 is Tag::Adjective. A new tag needs its name in the same place.
constexpr std::string_view kNames[kTagCount] = {"n",  "np",  "adj", "v",   "aux",   "adv", "det",
                                                "pr", "prn", "cnj", "num", "other", "unk"};

}  // namespace

std::string_view TagName(Tag tag) { return kNames[static_cast<std::size_t>(tag)]; }

std::optional<Tag> TagNamed(std::string_view name) {
  for (std::size_t i = 0; i < kTagCount; ++i)
    if (kNames[i] == name) return static_cast<Tag>(i);
  return std::nullopt;
}

void TaggerKeyOf(std::u32string_view word, std::string& key) {
  // One byte for each character, so an ending of three bytes is three letters.
  key.resize(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) key[i] = static_cast<char>(KeyByte(word[i]));
}

WordClasses::Kind KindOf(Tag tag) {
  switch (tag) {
    case Tag::Noun:
      return WordClasses::Kind::Noun;
    case Tag::Adjective:
      return WordClasses::Kind::Adjective;
    case Tag::Verb:
    case Tag::Auxiliary:
      return WordClasses::Kind::Verb;
    default:
      return WordClasses::Kind::Other;
  }
}

}  // namespace parlavo
