#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/status.h"
#include "dictionary/direction.h"

namespace parlavo {

// The senses of common ambiguous words, and the words of a sentence that
// point to each: "key" is "llave" beside "door", "tecla" beside
// "keyboard". Kept in a UTF-8 file: its first line is kHeader, then lines
// of words parted by spaces, "#" starting a comment:
//   technical en file command package ...   words of software text
//   en-es key/keys llave/llaves door lock <the *
// a direction, the source word and its plural, a sense and its plural
// ("_" for a space, "-" for none of its own), then its cues: a word anywhere in the sentence, "<"
// a word just before, ">" a word just after; "*" makes it the sense of a
// sentence with no cue and no technical word. A sense without cues is
// known, so that its word can be replaced, and never chosen. A plural
// left out is the word's own plural by its language's rule. Words and
// cues match with their case folded; a cue also matches its plural in s
// or es.
class WordSenses {
 public:
  static constexpr const char* kFileName = "word-senses";
  static constexpr const char* kHeader = "parlavo word senses 1";
  static constexpr std::size_t kFileSizeLimit = std::size_t{4} * 1024 * 1024;

  // A file that is not one gives an error that names the first line at
  // fault; `senses` is then left empty.
  static Status FromBytes(std::string_view bytes, WordSenses& senses);

  enum class Where { Anywhere, Before, After };
  struct Cue {
    std::u32string word;
    Where where = Where::Anywhere;
  };
  struct Sense {
    std::u32string singular, plural;
    std::vector<Cue> cues;
    bool everyday = false;  // "*"
  };
  struct Word {
    std::vector<Sense> senses;  // in the file's order
  };
  // Whether `typed` (in any case) may be one of the table's words: a quick
  // look before it is folded and found, false for most other words.
  bool MayHold(Direction direction, std::u32string_view typed) const {
    if (typed.empty()) return false;
    const std::size_t bit = FilterBit(typed.size(), typed.front(), typed[typed.size() / 2], typed.back());
    return (filter_[Side(direction)][bit / 64] >> (bit % 64)) & 1;
  }
  // The word whose form `folded` (small letters) is, and whether that form
  // is its plural; none for a word the table does not hold.
  const Word* Find(Direction direction, std::u32string_view folded, bool& plural) const;
  // Whether `folded` (or its singular in s or es) is a word of software
  // text, or has its shape: a digit beside a letter, or / _ = @ . \ inside.
  bool IsTechnical(Direction direction, std::u32string_view folded) const;
  // Whether `folded` is `cue`, or its plural in s or es.
  static bool Matches(std::u32string_view folded, std::u32string_view cue);

  bool empty() const { return words_.empty(); }
  std::size_t WordCount() const { return words_.size(); }

 private:
  static std::size_t Side(Direction direction) { return direction == Direction::EnglishToSpanish ? 0 : 1; }
  struct Form {
    std::size_t word = 0;
    bool plural = false;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::u32string_view text) const { return std::hash<std::u32string_view>{}(text); }
  };
  // Over a form's length and its first, middle and last letters, folded.
  static constexpr std::size_t kFilterBits = 16384;
  static std::size_t FilterBit(std::size_t length, char32_t first, char32_t middle, char32_t last);
  std::vector<Word> words_;
  std::unordered_map<std::u32string, Form, Hash, std::equal_to<>> forms_[2];  // by the source's folded forms
  std::unordered_set<std::u32string, Hash, std::equal_to<>> technical_[2];    // the source language's
  std::uint64_t filter_[2][kFilterBits / 64] = {};
};

// A word in small letters, as the table's words are compared.
std::u32string FoldedWord(std::u32string_view word);

}  // namespace parlavo
