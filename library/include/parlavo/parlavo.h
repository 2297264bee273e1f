// libparlavo: translates text between Spanish and English word by word, from
// a dictionary of english:spanish lines, exactly as parlavo-translate does.
//
//   parlavo::api::Dictionary dictionary("index");
//   parlavo::api::Translation t = dictionary.Translate("Hola, mundo.");
//   // t.text == "Hello world", t.statistics.word_count == 2
//
// A Dictionary is loaded once and may translate from many threads at once.
// Failures throw parlavo::api::Error, whose what() says why.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace parlavo::api {

// The library's version, "MAJOR.MINOR.PATCH".
std::string Version();

enum class Direction { SpanishToEnglish, EnglishToSpanish };

// "es-en" or "en-es", as parlavo-translate --direction takes them.
Direction DirectionNamed(std::string_view name);

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a dictionary is loaded.
struct LoadOptions {
  // The phrase table (phrases of two to four words, one english:spanish pair
  // a line, each taken whole before its words are looked up). Empty: the
  // file `phrases` beside the dictionary, if there is one.
  std::string phrases;
  bool no_phrases = false;  // word by word only
  // Large dictionaries are loaded from a built image kept in this folder.
  // Empty: $XDG_CACHE_HOME/parlavo (else ~/.cache/parlavo); "-": no cache.
  std::string cache_folder;
};

// How a text is translated.
struct Options {
  Direction direction = Direction::SpanishToEnglish;
  // Keep " ? ! . , and the Spanish marks at the words' edges.
  bool keep_punctuation = false;
  // Threads at once; 0: the cores available. The translation is the same.
  unsigned jobs = 1;
};

struct Statistics {
  std::size_t word_count = 0;
  std::size_t unknown_words = 0;
  int accuracy = 0;  // the whole percent of the words found
  double seconds = 0;
};

struct Translation {
  // In the text's encoding (UTF-8 when it is valid UTF-8, else
  // Windows-1252), its line breaks LF when every one is a lone LF, else
  // CR LF, ending as the text ends.
  std::string text;
  Statistics statistics;
};

class Dictionary {
 public:
  // Loads `index`; throws Error when it cannot be read or holds no pair.
  explicit Dictionary(const std::string& index, const LoadOptions& options = {});
  Dictionary(Dictionary&&) noexcept;
  Dictionary& operator=(Dictionary&&) noexcept;
  ~Dictionary();

  Translation Translate(std::string_view text, const Options& options = {}) const;

  std::size_t PairCount() const;
  // The dictionary and phrase table in use, as named ("" for no phrases).
  const std::string& IndexPath() const;
  const std::string& PhrasesPath() const;

 private:
  struct Loaded;
  std::unique_ptr<const Loaded> loaded_;
};

}  // namespace parlavo::api
