// Checks the indexed cascade against the plain scans on generated
// dictionaries and words. Seeds are fixed, so a failure replays exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <vector>

#include "dictionary/phrase_table.h"
#include "engine/words/lookup.h"
#include "reference/linear_cascade.h"
#include "test_support.h"
#include "text/accent_fold.h"
#include "text/letter_case.h"

namespace parlavo {
namespace {

// Few letters, so keys collide, share beginnings and end in s.
const std::u32string kLetters = U"aAbBsSeEoOnñÑáÁéàý";
const std::u32string kOddCharacters = U"\u0436\u212A\u039C\u00B5\u017F\r:\n ";

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }

  std::u32string Word(std::size_t max_length) {
    std::u32string word;
    const std::size_t length = Below(max_length + 1);
    for (std::size_t i = 0; i < length; ++i)
      word.push_back(OneIn(12) ? kOddCharacters[Below(kOddCharacters.size())] : kLetters[Below(kLetters.size())]);
    return word;
  }

  // Dictionary lines as characters; those outside Windows-1252 are dropped
  // when the file is written.
  std::vector<std::u32string> Lines(std::size_t max_count = 30) {
    std::vector<std::u32string> lines;
    const std::size_t count = 1 + Below(max_count);
    for (std::size_t i = 0; i < count; ++i) {
      if (OneIn(25 * max_count / 30)) {
        lines.emplace_back();  // ends the split part
      } else if (OneIn(25 * max_count / 30)) {
        lines.push_back(Word(8));  // likely without a colon
      } else {
        // Some keys longer than the twelve bytes a sorted key holds inline.
        const auto key = [this] { return Word(OneIn(3) ? 16 : 10); };
        std::u32string spanish = OneIn(20) ? std::u32string(100 + Below(10), U'a') + Word(5) : key();
        lines.push_back(key() + U':' + spanish + (OneIn(10) ? U":" + Word(3) : U""));
      }
    }
    return lines;
  }

  // Words near the keys: the key, its plural, longer, shorter, other case.
  std::u32string WordNear(const std::vector<std::u32string>& lines) {
    if (lines.empty() || OneIn(4)) return Word(20);
    std::u32string base = lines[Below(lines.size())];
    const auto colon = base.find(U':');
    if (colon != std::u32string::npos) base = OneIn(2) ? base.substr(0, colon) : base.substr(colon + 1);
    switch (Below(5)) {
      case 0:
        return base + U"s";
      case 1:
        return base + Word(6);
      case 2:
        return base.substr(0, Below(base.size() + 1));
      case 3: {
        for (char32_t& c : base)
          if (OneIn(2)) c = (c >= U'a' && c <= U'z') ? c - 32 : c;
        return base;
      }
      default:
        return base;
    }
  }

 private:
  std::mt19937 random_;
};

std::string FileOf(const std::vector<std::u32string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    for (char32_t c : line)
      if (const auto b = cp1252::FromUnicode(c); b && c != U'\r') bytes.push_back(static_cast<char>(*b));
    bytes += "\r\n";
  }
  return bytes;
}

bool Agree(const std::string& file, const std::u32string& word, Direction direction, unsigned seed) {
  Dictionary d;
  if (!d.LoadBytes(file, Dictionary::kFileName, test::FixedHashKey(seed)).ok()) return true;
  const Lookup fast = LookupWord(d, word, direction);
  const Lookup slow = LinearLookupWord(d, word, direction);
  return fast.text == slow.text && fast.unknown == slow.unknown && fast.guessed == slow.guessed;
}

// Drops lines and characters while the two still disagree.
std::string Shrink(std::vector<std::u32string> lines, std::u32string& word, Direction direction, unsigned seed) {
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      auto fewer = lines;
      fewer.erase(fewer.begin() + i);
      if (!Agree(FileOf(fewer), word, direction, seed)) lines = fewer, changed = true;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
      auto shorter = word;
      shorter.erase(i, 1);
      if (!Agree(FileOf(lines), shorter, direction, seed)) word = shorter, changed = true;
    }
  }
  std::ostringstream out;
  for (const auto& line : lines) out << "  line \"" << test::U8(line) << "\"\n";
  out << "  word \"" << test::U8(word) << "\" " << (direction == Direction::SpanishToEnglish ? "es-en" : "en-es");
  return out.str();
}

void CheckSeeds(unsigned first_seed, unsigned seeds, std::size_t max_lines, int words_per_direction) {
  for (unsigned seed = first_seed; seed < first_seed + seeds; ++seed) {
    Generator generate(seed);
    const auto lines = generate.Lines(max_lines);
    const std::string file = FileOf(lines);
    Dictionary d;
    ASSERT_TRUE(d.LoadBytes(file, Dictionary::kFileName, test::FixedHashKey(seed)).ok());
    const Dictionary imaged = test::ThroughImage(d);
    for (Direction direction : {Direction::SpanishToEnglish, Direction::EnglishToSpanish}) {
      for (int i = 0; i < words_per_direction; ++i) {
        std::u32string word = generate.WordNear(lines);
        const Lookup fast = LookupWord(d, word, direction);
        const Lookup slow = LinearLookupWord(d, word, direction);
        if (fast.text != slow.text || fast.unknown != slow.unknown || fast.guessed != slow.guessed) {
          const std::string smallest = Shrink(lines, word, direction, seed);
          FAIL() << "seed " << seed << ": indexed \"" << test::U8(fast.text) << "\", linear \"" << test::U8(slow.text)
                 << "\"\nsmallest failing case:\n"
                 << smallest;
        }
        const Lookup from_image = LookupWord(imaged, word, direction);
        ASSERT_EQ(from_image.text, fast.text) << "seed " << seed << ", read from the image";
        ASSERT_EQ(from_image.unknown, fast.unknown) << "seed " << seed << ", read from the image";
      }
    }
  }
}

TEST(Differential, IndexedCascadeEqualsTheLinearScans) { CheckSeeds(1, 1500, 30, 40); }

// Enough keys that searches cross many strides of the sorted index.
TEST(Differential, LargeDictionaries) { CheckSeeds(100001, 6, 3000, 300); }

// Thousands of keys share each beginning: the first line among them is
// found over single keys, blocks of the sorted keys and groups of blocks.
// In sorted order the first line is at a range's start, in reverse order at
// its end, shuffled anywhere.
TEST(Differential, CommonBeginningsOfThousandsOfKeys) {
  const std::string letters = "abcdefgh";
  // Some keys left out and some sorting first, so that ranges start and end
  // anywhere in a block.
  std::mt19937 random(11);
  std::vector<std::string> keys = {"pera", "perdiz", "perla"};
  for (char a : letters)
    for (char b : letters)
      for (char c : letters)
        for (char d : letters)
          if (random() % 10 != 0) keys.push_back(std::string("perro") + a + b + c + d);
  for (const char* order : {"sorted", "reversed", "shuffled"}) {
    if (order == std::string("reversed")) std::reverse(keys.begin(), keys.end());
    if (order == std::string("shuffled")) std::shuffle(keys.begin(), keys.end(), random);
    std::string file;
    for (std::size_t i = 0; i < keys.size(); ++i) file += "w" + std::to_string(i) + ":" + keys[i] + "\r\n";
    Dictionary d;
    ASSERT_TRUE(d.LoadBytes(file, Dictionary::kFileName, test::FixedHashKey()).ok());
    for (int i = 0; i < 1000; ++i) {
      // A key cut anywhere after its shared beginning, then a letter no key has.
      const std::string& key = keys[random() % keys.size()];
      const std::u32string word = test::U32(key.substr(0, 5 + random() % 5) + "z");
      const Lookup fast = LookupWord(d, word, Direction::SpanishToEnglish);
      const Lookup slow = LinearLookupWord(d, word, Direction::SpanishToEnglish);
      ASSERT_EQ(test::U8(fast.text), test::U8(slow.text)) << test::U8(word) << ", keys " << order;
    }
  }
}

// The phrase step: Find against a plain scan of the lines in order, on
// every run of one to five words from a small vocabulary.
TEST(PhraseTable, FindEqualsAPlainScan) {
  const auto table = std::make_shared<const PhraseTable>(PhraseTable::FromBytes(test::Cp1252(
      "however:sin embargo\r\nplease:por favor\r\nbefore:antes de\r\ndata:base de\r\ndatabase:base de datos\r\n"
      "like:como\r\nsuch as:como\r\nno colon\r\nin spite of:a pesar de\r\n"
      // The same keys again, in other cases and accents: the first line keeps each.
      "nonetheless:SIN embargo\r\nIn Spite of:a p\u00e9sar de\r\nbase de:data\r\nSuch As:tal como\r\n")));
  const std::u32string vocabulary[] = {U"sin",      U"embargo", U"base",       U"de",    U"datos", U"a",
                                       U"pesar",    U"Por",     U"FAVOR",      U"antes", U"such",  U"as",
                                       U"like",     U"x",       U"p\u00e9sar", U"in",    U"spite", U"of",
                                       U"s\u00edn", U"\u00c1",  U"b\u00e1se"};
  // As a word is looked up: a text with an accent as written first (but
  // for case), then any text with accents folded.
  const auto same_words = [&](std::span<const std::u32string_view> words, std::u32string_view side, bool folded) {
    std::u32string typed, own;
    for (const std::u32string_view word : words) typed += (typed.empty() ? U"" : U" ") + std::u32string(word);
    for (std::size_t at = 0; at <= side.size();) {
      const std::size_t end = std::min(side.find(U' ', at), side.size());
      if (end > at) own += (own.empty() ? U"" : U" ") + std::u32string(side.substr(at, end - at));
      at = end + 1;
    }
    if (typed.size() != own.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
      if (folded ? FoldCase(FoldAccent(typed[i])) != FoldCase(FoldAccent(own[i]))
                 : FoldCase(typed[i]) != FoldCase(own[i]))
        return false;
    return true;
  };
  const auto scan = [&](Direction direction, std::span<const std::u32string_view> words) {
    const bool to_spanish = direction == Direction::EnglishToSpanish;
    for (std::size_t n = std::min<std::size_t>(words.size(), 4); n >= 2; --n) {
      const bool accented =
          std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(n), [](std::u32string_view word) {
            return std::any_of(word.begin(), word.end(), [](char32_t c) { return FoldAccent(c) != c; });
          });
      for (const bool folded : {false, true}) {
        if (!folded && !accented) continue;
        for (std::size_t line = 0; line < table->size(); ++line) {
          const auto [english, spanish] = table->Pair(line);
          if (same_words(words.first(n), to_spanish ? english : spanish, folded))
            return std::optional<std::pair<std::size_t, std::u32string>>(
                {n, std::u32string(to_spanish ? spanish : english)});
        }
      }
    }
    return std::optional<std::pair<std::size_t, std::u32string>>();
  };
  std::mt19937 random(5);
  // The accents' cases first, then runs of words at random.
  const std::vector<std::vector<std::u32string_view>> chosen = {{U"a", U"p\u00e9sar", U"de"},
                                                                {U"a", U"pesar", U"de"},
                                                                {U"A", U"P\u00c9SAR", U"DE"},
                                                                {U"s\u00edn", U"embargo"},
                                                                {U"in", U"sp\u00edte", U"of"}};
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::u32string_view> words;
    if (round < static_cast<int>(chosen.size())) words = chosen[round];
    for (int i = words.empty() ? std::uniform_int_distribution<int>(1, 5)(random) : 0; i > 0; --i)
      words.push_back(vocabulary[std::uniform_int_distribution<std::size_t>(0, std::size(vocabulary) - 1)(random)]);
    for (const Direction direction : {Direction::SpanishToEnglish, Direction::EnglishToSpanish}) {
      const auto found = table->Find(direction, words);
      const auto expected = scan(direction, words);
      ASSERT_EQ(found.has_value(), expected.has_value()) << round;
      if (found) {
        EXPECT_EQ(found->words, expected->first) << round;
        EXPECT_EQ(std::u32string(found->value), expected->second) << round;
      }
    }
  }
}

// Many keys in one table: each is found, with its own line, among the
// neighbours its slot shares.
TEST(PhraseTable, FindsEachOfManyKeys) {
  std::string bytes;
  constexpr int kLines = 100000;
  for (int i = 0; i < kLines; ++i)
    bytes += "w" + std::to_string(i) + " x" + std::to_string(i % 97) + ":y" + std::to_string(i) + " z\r\n";
  const PhraseTable table = PhraseTable::FromBytes(bytes);
  ASSERT_EQ(table.size(), std::size_t{kLines}) << "every line has a key of its own in English";
  for (int i = 0; i < kLines; i += 7) {
    const std::u32string w = test::U32("W" + std::to_string(i)), x = test::U32("x" + std::to_string(i % 97));
    const std::u32string_view words[] = {w, x};
    const auto found = table.Find(Direction::EnglishToSpanish, words);
    ASSERT_TRUE(found) << i;
    EXPECT_EQ(test::U8(found->value), "y" + std::to_string(i) + " z");
    const std::u32string other = test::U32("x" + std::to_string((i + 1) % 97));
    const std::u32string_view wrong[] = {w, other};
    EXPECT_FALSE(table.Find(Direction::EnglishToSpanish, wrong)) << i;
    EXPECT_TRUE(table.MayStart(Direction::EnglishToSpanish, w));
    // The first two words' filter knows the pair, and not the pair that is no phrase.
    const std::string key = "w" + std::to_string(i);
    EXPECT_TRUE(table.MayStartKeys(Direction::EnglishToSpanish, key, "x" + std::to_string(i % 97))) << i;
    EXPECT_FALSE(table.MayStartKeys(Direction::EnglishToSpanish, key, "x" + std::to_string((i + 1) % 97))) << i;
  }
  EXPECT_FALSE(table.MayStart(Direction::EnglishToSpanish, U"x1"));
  EXPECT_FALSE(table.MayStartKeys(Direction::SpanishToEnglish, "w0", "x0")) << "the Spanish sides start with y";
}

}  // namespace
}  // namespace parlavo
