// The public interface over the session: the batch command's run, from memory.
#include "parlavo/parlavo.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>

#include "base/xdg_folder.h"
#include "documents/block_translator.h"
#include "documents/document_format.h"
#include "session/available_cores.h"
#include "session/direction_name.h"
#include "session/session.h"
#include "session/translation.h"
#include "session/translation_facts.h"
#include "text/text_scan.h"

namespace parlavo::api {
namespace {

parlavo::Direction EngineDirection(Direction direction) {
  return direction == Direction::SpanishToEnglish ? parlavo::Direction::SpanishToEnglish
                                                  : parlavo::Direction::EnglishToSpanish;
}

// A call takes threads at once up to the cores available, 0 all of them:
// a caller that varies its jobs thus keeps a bounded number of threads.
unsigned JobsFor(unsigned asked) { return asked == 0 ? 0 : std::min(asked, AvailableCores()); }

// The text is decoded this much at a time: its characters are four bytes
// each, and only a piece's are held at once.
constexpr std::size_t kPiece = std::size_t{1} << 20;

double SecondsSince(std::chrono::steady_clock::time_point started) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// The stop check is not among the run's choices: Translate polls it itself between pieces.
// TranslateDocument overrides the jobs set here.
RunChoices ChoicesOf(const Options& options) {
  return RunChoices{EngineDirection(options.GetDirection()), options.KeepPunctuation(), true, JobsFor(options.Jobs()),
                    options.WordByWord()};
}

}  // namespace

// The string is a macro the build must define.
std::string Version() { return PARLAVO_VERSION; }

// The inverse mapping of EngineDirection, from a name. The engine's function must be called
// qualified, since in this namespace the plain name would find this one and recurse.
Direction DirectionNamed(std::string_view name) {
  if (const std::optional<parlavo::Direction> direction = parlavo::DirectionNamed(name))
    return *direction == parlavo::Direction::SpanishToEnglish ? Direction::SpanishToEnglish
                                                              : Direction::EnglishToSpanish;
  throw Error("unknown direction '" + std::string(name) + "' (es-en or en-es)");
}

// Each class's values, copied with it.
struct LoadOptions::Values {
  // Empty means no file was asked for, and the constructor of Dictionary then leaves the choice to
  // ChooseData.
  std::string phrases;
  bool no_phrases = false;
  std::string classes;
  bool no_classes = false;
  // Three cases: "-" for no folder, empty for the default folder, anything else a path.
  std::string cache_folder;
};
struct Options::Values {
  Direction direction = Direction::SpanishToEnglish;
  bool keep_punctuation = false;
  bool word_by_word = false;
  // One thread unless asked; 0 stands for every available core and passes through JobsFor
  // unchanged.
  unsigned jobs = 1;
  // Left empty, it is never called: Translate tests it before each call.
  std::function<bool()> stop;
};
struct Statistics::Values {
  std::size_t word_count = 0;
  std::size_t unknown_words = 0;
  std::size_t guessed_words = 0;
  int accuracy = 0;
  double seconds = 0;
  std::size_t unwritable_characters = 0;
  // Counted from 1, so 0 can mean that every character could be written.
  std::size_t first_unwritable_line = 0;
};

// The special members a class needs when its fields sit behind a pointer. A copy gets its own
// Values, so changing it leaves the source alone. Assignment copies into the Values already there,
// which keeps the pointer and makes self-assignment harmless. They must be expanded below the
// Values structs, as make_unique and the destructor need the complete types.
#define PARLAVO_VALUE_CLASS(Class)                                                        \
  Class::Class() : values_(std::make_unique<Values>()) {}                                 \
  Class::Class(const Class& other) : values_(std::make_unique<Values>(*other.values_)) {} \
  Class& Class::operator=(const Class& other) {                                           \
    *values_ = *other.values_;                                                            \
    return *this;                                                                         \
  }                                                                                       \
  Class::~Class() = default;
PARLAVO_VALUE_CLASS(LoadOptions)
PARLAVO_VALUE_CLASS(Options)
PARLAVO_VALUE_CLASS(Statistics)
#undef PARLAVO_VALUE_CLASS

LoadOptions& LoadOptions::SetPhrases(const std::string& file) {
  // Each setter returns its own object, so that calls can be chained.
  values_->phrases = file;
  return *this;
}
const std::string& LoadOptions::Phrases() const { return values_->phrases; }
LoadOptions& LoadOptions::SetNoPhrases(bool no_phrases) {
  values_->no_phrases = no_phrases;
  return *this;
}
bool LoadOptions::NoPhrases() const { return values_->no_phrases; }
LoadOptions& LoadOptions::SetWordClasses(const std::string& file) {
  values_->classes = file;
  return *this;
}
const std::string& LoadOptions::WordClasses() const { return values_->classes; }
LoadOptions& LoadOptions::SetNoWordClasses(bool no_word_classes) {
  values_->no_classes = no_word_classes;
  return *this;
}
bool LoadOptions::NoWordClasses() const { return values_->no_classes; }
LoadOptions& LoadOptions::SetCacheFolder(const std::string& folder) {
  values_->cache_folder = folder;
  return *this;
}
const std::string& LoadOptions::CacheFolder() const { return values_->cache_folder; }

Options& Options::SetDirection(Direction direction) {
  values_->direction = direction;
  return *this;
}
Direction Options::GetDirection() const { return values_->direction; }
Options& Options::SetKeepPunctuation(bool keep) {
  values_->keep_punctuation = keep;
  return *this;
}
bool Options::KeepPunctuation() const { return values_->keep_punctuation; }
Options& Options::SetWordByWord(bool word_by_word) {
  values_->word_by_word = word_by_word;
  return *this;
}
bool Options::WordByWord() const { return values_->word_by_word; }
Options& Options::SetJobs(unsigned jobs) {
  values_->jobs = jobs;
  return *this;
}
unsigned Options::Jobs() const { return values_->jobs; }
Options& Options::SetStopWhen(std::function<bool()> stop) {
  values_->stop = std::move(stop);
  return *this;
}
const std::function<bool()>& Options::StopWhen() const { return values_->stop; }

std::size_t Statistics::WordCount() const { return values_->word_count; }
std::size_t Statistics::UnknownWords() const { return values_->unknown_words; }
std::size_t Statistics::GuessedWords() const { return values_->guessed_words; }
int Statistics::Accuracy() const { return values_->accuracy; }

// Writes every figure but the two on unwritable characters, which Translate adds afterwards.
// Guessed words do not enter the accuracy: with 10 words, 2 unknown and 3 guessed, it is worked
// out from 10 and 2 alone.
void Dictionary::Fill(Statistics& statistics, std::size_t words, std::size_t unknown, std::size_t guessed,
                      double seconds) {
  Statistics::Values& values = *statistics.values_;
  values.word_count = words;
  values.unknown_words = unknown;
  values.guessed_words = guessed;
  values.accuracy = Accuracy(words, unknown);
  values.seconds = seconds;
}
double Statistics::Seconds() const { return values_->seconds; }
std::size_t Statistics::UnwritableCharacters() const { return values_->unwritable_characters; }
std::size_t Statistics::FirstUnwritableLine() const { return values_->first_unwritable_line; }

// Held through a pointer, so moving a Dictionary hands over the pointer and leaves the session and
// the path strings where they are.
struct Dictionary::Loaded {
  Session session;
  std::string index_path, phrases_path, classes_path;
};

// Builds everything in a local Loaded and stores it last, so a failure at any step throws with
// nothing half loaded kept. The order matters: the data files are chosen from the index's folder,
// then the session opens them all, then the paths are read back from it.
Dictionary::Dictionary(const std::string& index, const LoadOptions& options) {
  auto loaded = std::make_unique<Loaded>();
  loaded->index_path = index;
  Session::Files files;
  // Normalized as text, without touching the disk: "a/../b" becomes "b". IndexPath still gives the
  // path as the caller wrote it.
  files.index = std::filesystem::path(index).lexically_normal();
  files.cache_folder = options.CacheFolder() == "-" ? std::filesystem::path()
                       : options.CacheFolder().empty()
                           ? DictionaryCache::DefaultFolder(Environment("XDG_CACHE_HOME"), Environment("HOME"))
                           : std::filesystem::path(options.CacheFolder());
  DataAsked asked;
  // An empty name is left unset rather than passed on as a path.
  if (!options.Phrases().empty()) asked.phrases = options.Phrases();
  if (!options.WordClasses().empty()) asked.classes = options.WordClasses();
  asked.no_phrases = options.NoPhrases();
  asked.no_classes = options.NoWordClasses();
  const DataChoices data = ChooseData(asked, FoldersOf({files.index}));
  files.phrases = data.phrases;
  files.classes = data.classes;
  files.forms = data.forms;
  files.tagger = data.tagger;
  files.senses = data.senses;
  if (Status open = loaded->session.Open(files); !open.ok()) throw Error(open.message());
  // Must follow Open, which gives the session the cache folder along with the other files.
  loaded->session.SaveImage();
  // Taken from the session, not from the options, so a file found by default is reported too. The
  // path stays empty when the session has none.
  if (const auto& phrases = loaded->session.phrases_file()) loaded->phrases_path = phrases->string();
  if (const auto& classes = loaded->session.classes_file()) loaded->classes_path = classes->string();
  loaded_ = std::move(loaded);
}

// Defaulted here, where Loaded is complete. The source of a move is left with a null pointer,
// which loaded() checks for.
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;
Dictionary::~Dictionary() = default;

// Every read of the session or the paths goes through here, so a moved-from Dictionary throws
// instead of dereferencing null.
const Dictionary::Loaded& Dictionary::loaded() const {
  if (!loaded_) throw Error("this Dictionary was moved from: it holds no dictionary");
  return *loaded_;
}

std::size_t Dictionary::PairCount() const {
  return static_cast<std::size_t>(loaded().session.dictionary().PairCount());
}
std::size_t Dictionary::LostLetterLines() const { return loaded().session.dictionary().lost_letters().lines; }
std::size_t Dictionary::FirstLostLetterLine() const { return loaded().session.dictionary().lost_letters().first_line; }
const std::string& Dictionary::IndexPath() const { return loaded().index_path; }
const std::string& Dictionary::PhrasesPath() const { return loaded().phrases_path; }
const std::string& Dictionary::WordClassesPath() const { return loaded().classes_path; }

// The whole text is in memory, so it is scanned first and what the scan learned is given to the
// run before the first piece. Each call has its own run and result and changes nothing in the
// Dictionary itself.
Translation Dictionary::Translate(std::string_view text, const Options& options) const {
  const auto started = std::chrono::steady_clock::now();
  TextScan scan;
  scan.Feed(text);
  // Optional so that the run can be built inside the try block and still be used after it.
  std::optional<parlavo::Translation> started_run;
  try {
    started_run.emplace(parlavo::Translation::OfBytes(loaded().session, ChoicesOf(options), KnownFrom(scan)));
  } catch (const Error&) {
    // The error of a moved-from Dictionary passes on as it is; this handler stands first so that
    // the next one cannot wrap it again.
    throw;
  } catch (const std::runtime_error& error) {  // its threads could not start
    throw Error(error.what());
  }
  parlavo::Translation& run = *started_run;
  Translation result;
  // A text of 2.5 MiB goes in as pieces of 1, 1 and 0.5 MiB, since substr stops at the end. An
  // empty text feeds nothing and goes straight to Finish.
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    // Asked before each piece, the first included, so a check that is true at once stops the call
    // before any translation. What was translated so far is dropped with the local result.
    if (options.StopWhen() && options.StopWhen()()) throw Stopped("the translation was stopped");
    if (Status fed = run.Feed(text.substr(at, kPiece), result.text); !fed.ok()) throw Error(fed.message());
  }
  if (Status finished = run.Finish(result.text); !finished.ok()) throw Error(finished.message());
  // Read after Finish, which may still translate text the run held back.
  const RunFigures figures = run.figures();
  Fill(result.statistics, figures.word_count, figures.unknown_words, figures.guessed_words, SecondsSince(started));
  const Unwritable unwritable = run.unwritable();
  result.statistics.values_->unwritable_characters = unwritable.characters;
  result.statistics.values_->first_unwritable_line = unwritable.first_line;
  return result;
}

// Resolves the format first, then either hands plain text to Translate or runs the document
// through a BlockTranslator, whose figures fill the statistics.
Translation Dictionary::TranslateDocument(std::string_view document, std::string_view format, const Options& options,
                                          std::string_view name) const {
  const auto started = std::chrono::steady_clock::now();
  const std::optional<DocumentFormat> named = FormatNamed(format);
  if (!named) throw Error("unknown document format '" + std::string(format) + "'");
  // The name matters just for Auto; a format given explicitly wins over the file's extension.
  const DocumentFormat chosen = *named == DocumentFormat::Auto ? FormatOfName(name) : *named;
  // Plain text takes the ordinary path, with its jobs and its stop check, before the size limit
  // below applies.
  if (chosen == DocumentFormat::Text) return Translate(document, options);
  // A document of exactly the limit still passes.
  if (document.size() > kLargestDocument) throw Error("the document is larger than 32 MiB: it is not translated");
  RunChoices choices = ChoicesOf(options);
  choices.jobs = 1;  // a block is a sentence: threads would only wait for each other
  BlockTranslator translator(loaded().session, choices);
  Translation result;
  if (Status translated = parlavo::TranslateDocument(chosen, document, translator, result.text); !translated.ok())
    throw Error(translated.message());
  const RunFigures& figures = translator.figures();
  Fill(result.statistics, figures.word_count, figures.unknown_words, figures.guessed_words, SecondsSince(started));
  return result;
}

Translation Dictionary::TranslateDocumentFile(const std::string& path, std::string_view format,
                                              const Options& options) const {
  std::ifstream file(path, std::ios::binary);
  std::string document;
  char piece[1 << 16];
  // Reading ends with the first piece that passes the limit, so no more than the limit and 64 KiB
  // is held, however large the file is.
  while (file && document.size() <= kLargestDocument) {
    file.read(piece, sizeof piece);
    // The last read is usually short, and gcount tells how much of the buffer is new: a file of
    // 100,000 bytes gives 65,536 and then 34,464.
    document.append(piece, static_cast<std::size_t>(file.gcount()));
  }
  // The end is seen by a read that runs past it, so an empty file passes here as an empty
  // document. A file that did not open never reaches the end and is reported as unreadable.
  if (!file.eof()) {
    if (document.size() > kLargestDocument)
      throw Error(path + ": the document is larger than 32 MiB: it is not translated");
    throw Error(path + ": cannot be read");
  }
  try {
    // The path doubles as the name from which Auto takes the format.
    return TranslateDocument(document, format, options, path);
  } catch (const Error& error) {
    // Puts the path before the message, as in "a.odt: unknown document format 'x'".
    throw Error(path + ": " + error.what());
  }
}

}  // namespace parlavo::api
