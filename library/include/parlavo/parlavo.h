// libparlavo: translates text between Spanish and English word by word, from
// a dictionary of english:spanish lines, exactly as parlavo-translate does.
//
//   parlavo::api::Dictionary dictionary("index");
//   parlavo::api::Translation t = dictionary.Translate("Hola, mundo.");
//   // t.text == "Hello world", t.statistics.WordCount() == 2
//
// A Dictionary is loaded once and may translate from many threads at once.
// Failures throw parlavo::api::Error, whose what() says why.
#pragma once

#include <cstddef>
#include <functional>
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

// Thrown by Translate when Options::SetStopWhen asked it to stop.
class Stopped : public Error {
 public:
  using Error::Error;
};

// Options and figures are classes whose values live behind a pointer, so
// that later versions add to them without changing their size: a program
// built against this header keeps working with a newer libparlavo.so.2.
// Setters return the object, so that they chain:
//   dictionary.Translate(text, parlavo::api::Options().SetJobs(0).SetKeepPunctuation(true));

// How a dictionary is loaded.
class LoadOptions {
 public:
  LoadOptions();
  LoadOptions(const LoadOptions& other);
  LoadOptions& operator=(const LoadOptions& other);
  ~LoadOptions();

  // The phrase table (phrases of two to four words, one english:spanish pair
  // a line, each taken whole before its words are looked up). Empty, the
  // default: the file `phrases` beside the dictionary, if there is one.
  LoadOptions& SetPhrases(const std::string& file);
  const std::string& Phrases() const;
  // No phrase table; the word classes stay.
  LoadOptions& SetNoPhrases(bool no_phrases);
  bool NoPhrases() const;
  // The word classes, by which a noun and its adjective change places and
  // articles agree. Empty, the default: the file `word-classes` beside the
  // phrase table named, else beside the dictionary, if there is one.
  LoadOptions& SetWordClasses(const std::string& file);
  const std::string& WordClasses() const;
  // No word classes: each word in its place (as Options::SetWordByWord), and
  // no file of them is read; the phrases stay.
  LoadOptions& SetNoWordClasses(bool no_word_classes);
  bool NoWordClasses() const;
  // Large dictionaries are loaded from a built image kept in this folder.
  // Empty, the default: $XDG_CACHE_HOME/parlavo (else ~/.cache/parlavo);
  // "-": no cache.
  LoadOptions& SetCacheFolder(const std::string& folder);
  const std::string& CacheFolder() const;

 private:
  struct Values;
  std::unique_ptr<Values> values_;
};

// How a text is translated.
class Options {
 public:
  Options();
  Options(const Options& other);
  Options& operator=(const Options& other);
  ~Options();

  Options& SetDirection(Direction direction);  // default: Spanish to English
  Direction GetDirection() const;
  // Keep " ? ! . , and the Spanish marks at the words' edges (default: no).
  Options& SetKeepPunctuation(bool keep);
  bool KeepPunctuation() const;
  // Each word in its place: a noun and its adjective keep the source's
  // order even where the dictionary's word classes would change it. With
  // LoadOptions::SetNoPhrases, the plain word-by-word translation.
  Options& SetWordByWord(bool word_by_word);
  bool WordByWord() const;
  // Threads at once, at most the cores available; 0: all of them (default:
  // 1). They are started once and kept for the next calls, of every
  // Dictionary and whatever their jobs. The translation is the same.
  Options& SetJobs(unsigned jobs);
  unsigned Jobs() const;
  // Asked on the calling thread between pieces of the text (a megabyte
  // each): when it answers true, Translate throws Stopped. None: never.
  Options& SetStopWhen(std::function<bool()> stop);
  const std::function<bool()>& StopWhen() const;

 private:
  struct Values;
  std::unique_ptr<Values> values_;
};

// What parlavo-translate --stats reports of a translation.
class Statistics {
 public:
  Statistics();
  Statistics(const Statistics& other);
  Statistics& operator=(const Statistics& other);
  ~Statistics();

  std::size_t WordCount() const;
  std::size_t UnknownWords() const;
  // Found only by a guess (a shortened word or a common beginning): counted as found.
  std::size_t GuessedWords() const;
  int Accuracy() const;  // the whole percent of the words found
  double Seconds() const;
  // Characters of a Windows-1252 translation (a phrase's or the
  // dictionary's) that the code page cannot hold: each is written as "?",
  // and the first stands on this line (from 1; 0 for none).
  std::size_t UnwritableCharacters() const;
  std::size_t FirstUnwritableLine() const;

 private:
  friend class Dictionary;
  struct Values;
  std::unique_ptr<Values> values_;
};

// What a translation gives: new figures go into Statistics, so this stays
// as it is.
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
  // A Dictionary moved from holds none: its calls throw Error.
  Dictionary(Dictionary&&) noexcept;
  Dictionary& operator=(Dictionary&&) noexcept;
  ~Dictionary();

  Translation Translate(std::string_view text, const Options& options = {}) const;
  // A document translated whole, in its own kind, all but its text as it
  // was: `format` is "html", "srt", "markdown", "odt", "docx" or "text", or
  // "auto", which chooses by
  // the extension of the document's `name` ("page.html"). The statistics
  // count its text alone. Throws Error for a document that cannot be read
  // as that format, or one larger than 32 MiB.
  Translation TranslateDocument(std::string_view document, std::string_view format = "auto",
                                const Options& options = {}, std::string_view name = {}) const;
  // The document in the file at `path`, its format chosen by its name with "auto".
  Translation TranslateDocumentFile(const std::string& path, std::string_view format = "auto",
                                    const Options& options = {}) const;

  std::size_t PairCount() const;
  // The lines of a UTF-8 dictionary that hold characters beyond
  // Windows-1252, which the dictionary keeps as "?" (their words are not
  // found as written), and the first of them (from 1; 0 for none).
  std::size_t LostLetterLines() const;
  std::size_t FirstLostLetterLine() const;
  // The dictionary, phrase table and word classes in use, as named ("" for
  // none).
  const std::string& IndexPath() const;
  const std::string& PhrasesPath() const;
  const std::string& WordClassesPath() const;

 private:
  struct Loaded;
  const Loaded& loaded() const;  // throws Error once moved from
  static void Fill(Statistics& statistics, std::size_t words, std::size_t unknown, std::size_t guessed, double seconds);
  std::unique_ptr<const Loaded> loaded_;
};

}  // namespace parlavo::api
