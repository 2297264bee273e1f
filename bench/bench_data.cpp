/*
 * Makes a dictionary and a text that uses its words, both from one random generator. The
 * dictionary comes first, since the text draws from the keys collected for it. Each draw moves the
 * generator on, so adding, dropping or reordering one changes what follows for the same seed.
 */
#include "bench_data.h"

#include <random>
#include <unordered_set>
#include <vector>

namespace parlavo::bench {
namespace {

const char* const kSpanishSyllables[] = {"ma",  "de",  "la",    "ci\xF3n", "que", "tra", "es",  "ri",  "no", "sa",
                                         "pe",  "con", "ta",    "lo",      "mi",  "ble", "ven", "gu",  "ra", "to",
                                         "par", "te",  "ca",    "do",      "si",  "ni",  "bra", "men", "fi", "co",
                                         "re",  "ja",  "\xF1o", "el",      "po",  "mo",  "tu",  "ga",  "vi", "der"};
const char* const kEnglishSyllables[] = {"th", "er", "in", "ing", "an", "re", "on", "st", "en", "at", "ou",
                                         "ed", "ha", "to", "or",  "it", "is", "hi", "es", "ng", "ly", "ow"};

template <std::size_t N>
std::string Word(std::mt19937& random, const char* const (&syllables)[N], int min_syllables, int max_syllables) {
  std::uniform_int_distribution<int> count(min_syllables, max_syllables);
  std::uniform_int_distribution<std::size_t> pick(0, N - 1);
  std::string word;
  for (int i = count(random); i > 0; --i) word += syllables[pick(random)];
  return word;
}

}  // namespace

BenchData MakeBenchData(std::size_t lines, std::size_t words, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  std::vector<std::string> keys;
  keys.reserve(lines);
  std::unordered_set<std::string> seen;
  BenchData data;
  data.dictionary.reserve(lines * 20);
  while (keys.size() < lines) {
    std::string spanish;
    // Keys repeat only through this branch, as a new word that was already seen is drawn again
    // below. The first key is always a new one.
    if (!keys.empty() && chance(random) < 0.05) {
      spanish = keys[random() % keys.size()];  // a repeated key
    } else {
      spanish = Word(random, kSpanishSyllables, 2, 5);
      if (!seen.insert(spanish).second) continue;
    }
    keys.push_back(spanish);
    data.dictionary += Word(random, kEnglishSyllables, 1, 4) + ":" + spanish + "\r\n";
  }

  data.text.reserve(words * 9);
  for (std::size_t i = 0; i < words; ++i) {
    std::string word;
    const double c = chance(random);
    if (c < 1.0 / 3) {  // not in the dictionary; some of them long
      // No Spanish syllable holds an x, so the ending qx keeps the word from matching a key.
      word = Word(random, kEnglishSyllables, 3, chance(random) < 0.1 ? 12 : 6) + "qx";
    } else {
      word = keys[random() % keys.size()];
      // `c` is at least 1/3 here, so about 12% of all words get an s and 10% a capital.
      if (c < 0.45) word += "s";
      if (c > 0.9) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    }
    data.text += word;
    // Word 6 takes a comma, word 11 ends a line with a full stop and word 119 ends one without. At
    // word 83 both the 12 and the 7 fit, and the line end wins.
    data.text += (i % 12 == 11) ? (i % 120 == 119 ? "\r\n" : ".\r\n") : (i % 7 == 6 ? ", " : " ");
  }
  return data;
}

}  // namespace parlavo::bench
