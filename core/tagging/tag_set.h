#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/word_classes.h"

namespace parlavo {

// The classes the tagger chooses among: finer than the rules' (a noun, an
// adjective, a verb, anything else), since the tag chosen for a word is what
// the next word's choice reads ("the" before it, "to", a pronoun). Named in
// the table as the tools write them; Unknown is a word the tagged prose's
// own analyser did not know (a command, a package's name).
enum class Tag : std::uint8_t {
  Noun,
  ProperNoun,
  Adjective,
  Verb,
  Auxiliary,
  Adverb,
  Determiner,
  Preposition,
  Pronoun,
  Conjunction,
  Number,
  Other,
  Unknown,
};
inline constexpr std::size_t kTagCount = 13;

std::string_view TagName(Tag tag);
std::optional<Tag> TagNamed(std::string_view name);
// The rules' class: an auxiliary is a verb, a proper noun is no noun (the
// word classes count only common nouns).
WordClasses::Kind KindOf(Tag tag);

// What lies between a word and the one before it (or after it): where the
// line begins or ends, a mark that ends a sentence (. ! ? :), another mark
// (a comma, a bracket, a quote), or nothing.
enum class Break : std::uint8_t { None, Pause, Sentence, Line };

// The part of a word's features its own letters and its edges give: whether
// it starts with a capital, holds a digit, and the breaks before and after
// it, as one number below kShapeCount.
inline constexpr std::size_t kShapeCount = 64;
inline std::size_t ShapeOf(bool capital, bool digit, Break before, Break after) {
  return ((std::size_t{capital} * 2 + std::size_t{digit}) * 4 + static_cast<std::size_t>(before)) * 4 +
         static_cast<std::size_t>(after);
}

// A word as the tagger's table keys it: each character in lower case, its
// accents kept (KeyByte), where the dictionary folds them too: "está" is a
// verb and "esta" a determiner.
void TaggerKeyOf(std::u32string_view word, std::string& key);

// A key's endings that the table keeps weights for: its last three and last
// two bytes, for a word too rare to have weights of its own. None for a key
// shorter than the ending.
inline constexpr std::size_t kEndings[] = {3, 2};

}  // namespace parlavo
