#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "dictionary/direction.h"
#include "dictionary/word_classes.h"
#include "dictionary/word_hash.h"
#include "tagging/tag_set.h"

namespace parlavo {

// The tagger's weights, one table for both languages, built by the tools
// from tagged prose (tools/tagger/) and kept beside the word classes. A
// tag's score is the sum of a few weights: the word's own (its key, or its
// endings where the table has no weights for it), the word before's and the
// word after's as neighbours, the classes the word classes give the three,
// the word's shape (ShapeOf) and the tags chosen for the two words before.
// The file is UTF-8 lines: "parlavo word tagger 1", "tags n np adj ...",
// then "LANG bias W...", "LANG word WORD ROLE W...", "LANG ending TEXT W...",
// "LANG class CLASS ROLE W...", "LANG shape N W..." and "LANG after TAG TAG
// W..." (LANG "en" or "es"; ROLE "c" for the word tagged, "p" as the word
// before it, "n" as the word after; CLASS "n", "adj", "v" or "other"; a TAG
// or "start"), each with one weight per tag, |W| <= kWeightLimit; "#"
// begins a comment line. Words match as in the dictionary: case and accents
// folded.
class WordTagger {
 public:
  static constexpr const char* kFileName = "word-tagger";
  static constexpr std::size_t kFileSizeLimit = std::size_t{32} * 1024 * 1024;
  // A word's weights fit a byte, so that its key and all of them share one
  // cache line: a run asks for every word's.
  static constexpr int kWeightLimit = 127;
  static constexpr std::size_t kContexts = kTagCount + 1;  // a tag, or the line's start

  // One score per tag (padded, so that a sum is a few vector additions).
  struct alignas(32) Scores {
    std::int16_t of[16] = {};
    void Add(const Scores& other) {
      for (std::size_t i = 0; i < 16; ++i) of[i] = static_cast<std::int16_t>(of[i] + other.of[i]);
    }
  };
  // A word's weights as the word tagged, as the word before it and as the
  // word after it.
  struct WordScores {
    Scores current, previous, next;
  };

  // A damaged table gives an error that names its line, and leaves `tagger`
  // empty: the run then takes each word's class from the word classes.
  static Status FromBytes(std::string_view bytes, WordTagger& tagger);
  static Status Load(const std::filesystem::path& file, WordTagger& tagger);
  bool empty() const { return !sides_[0].loaded || !sides_[1].loaded; }

  // A word's scores, `key` its TaggerKeyOf
  // and `side` its SideKeyOf; `kind` is its class in the word classes.
  void ScoresOf(Direction from, std::string_view key, const SideKey& side, WordClasses::Kind kind,
                WordScores& scores) const;
  void Prefetch(Direction from, std::uint64_t hash) const;
  // The weights of each shape (the bias in them), by ShapeOf; and of the
  // tags chosen for the two words before, at before * kContexts +
  // two_before (kTagCount: none, the line's start).
  const Scores* ShapeTable(Direction from) const { return SideOf(*this, from).shapes; }
  const Scores* AfterTable(Direction from) const { return SideOf(*this, from).after; }
  // The tag of the highest of a sum of the scores above (one shape's among
  // them), the first of equals. Each score with its tag's place from the end
  // below it: one maximum, which the vector units take without a branch,
  // says both. A sum's lanes stay within 16 bits times 16 (at most two
  // endings or a word, six other weights, and the bias with the shape), and
  // the padding lanes below every tag's.
  static Tag Best(const Scores& sum) {
    constexpr std::int16_t kFromEnd[16] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    std::int16_t highest = INT16_MIN;
    for (std::size_t i = 0; i < 16; ++i)
      highest = std::max(highest, static_cast<std::int16_t>(sum.of[i] * 16 + kFromEnd[i]));
    return static_cast<Tag>(15 - (highest & 15));
  }

  // What the table holds, for its benchmark: words with weights of their own,
  // and the bytes it takes in memory.
  std::size_t words() const { return sides_[0].count + sides_[1].count; }
  std::size_t memory_bytes() const;

 private:
  // A word's key and its weights (its endings' in those as the word tagged,
  // held within the limit), a slot of an open hash table.
  struct alignas(64) WordEntry {
    std::uint32_t check = 0;  // 0: empty
    std::uint32_t length = 0;
    std::uint64_t key = 0;  // a key of up to eight bytes; a longer one's place in keys
    std::int8_t current[16] = {}, previous[16] = {}, next[16] = {};
  };
  // Below any sum of weights, times 16, in the lanes beyond the tags.
  static constexpr std::int16_t kPadding = -2048;
  struct EndingSlot {
    std::uint32_t ending = 0;  // its bytes and its length; 0: empty
    std::uint32_t row = 0;
  };
  struct Side {
    bool loaded = false;
    std::vector<WordEntry> entries;
    std::string keys;
    std::size_t count = 0;
    std::vector<EndingSlot> ending_slots;
    std::vector<Scores> endings;
    WordScores classes[4];
    Scores shapes[kShapeCount];
    Scores after[kContexts * kContexts];
  };
  class Reader;

  static std::uint32_t EndingOf(std::string_view key, std::size_t length);
  const WordEntry* Find(const Side& side, std::string_view key, const SideKey& side_key) const;
  const Scores* FindEnding(const Side& side, std::uint32_t ending) const;
  void AddRow(Side& side, std::string_view key, const WordScores& scores);
  void AddEnding(Side& side, std::uint32_t ending, const Scores& scores);
  static const Side& SideOf(const WordTagger& tagger, Direction from) {
    return tagger.sides_[from == Direction::EnglishToSpanish ? 0 : 1];
  }

  Side sides_[2];  // English, Spanish
};

}  // namespace parlavo
