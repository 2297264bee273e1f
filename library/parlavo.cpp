// The public interface over the session: the batch command's run, from memory.
#include "parlavo/parlavo.h"

#include <chrono>
#include <optional>

#include "base/xdg_folder.h"
#include "engine/statistics.h"
#include "session/byte_run.h"
#include "session/direction_name.h"
#include "session/session.h"
#include "text/text_scan.h"

namespace parlavo::api {
namespace {

parlavo::Direction EngineDirection(Direction direction) {
  return direction == Direction::SpanishToEnglish ? parlavo::Direction::SpanishToEnglish
                                                  : parlavo::Direction::EnglishToSpanish;
}

// The text is decoded this much at a time: its characters are four bytes
// each, and only a piece's are held at once.
constexpr std::size_t kPiece = std::size_t{1} << 20;

}  // namespace

std::string Version() { return PARLAVO_VERSION; }

Direction DirectionNamed(std::string_view name) {
  if (const std::optional<parlavo::Direction> direction = parlavo::DirectionNamed(name))
    return *direction == parlavo::Direction::SpanishToEnglish ? Direction::SpanishToEnglish
                                                              : Direction::EnglishToSpanish;
  throw Error("unknown direction '" + std::string(name) + "' (es-en or en-es)");
}

struct Dictionary::Loaded {
  Session session;
  std::string index_path, phrases_path;
};

Dictionary::Dictionary(const std::string& index, const LoadOptions& options) {
  auto loaded = std::make_unique<Loaded>();
  loaded->index_path = index;
  Session::Files files;
  files.index = std::filesystem::path(index).lexically_normal();
  files.cache_folder = options.cache_folder == "-" ? std::filesystem::path()
                       : options.cache_folder.empty()
                           ? DictionaryCache::DefaultFolder(Environment("XDG_CACHE_HOME"), Environment("HOME"))
                           : std::filesystem::path(options.cache_folder);
  files.phrases = options.no_phrases         ? PhraseChoice::None()
                  : !options.phrases.empty() ? PhraseChoice::Named(options.phrases)
                                             : PhraseChoice::BesideFirstOf({files.index});
  if (Status open = loaded->session.Open(files); !open.ok()) throw Error(open.message());
  loaded->session.SaveImage();
  if (const auto& phrases = loaded->session.phrases_file()) loaded->phrases_path = phrases->string();
  loaded_ = std::move(loaded);
}

Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;
Dictionary::~Dictionary() = default;

std::size_t Dictionary::PairCount() const {
  return static_cast<std::size_t>(loaded_->session.dictionary().PairCount());
}
const std::string& Dictionary::IndexPath() const { return loaded_->index_path; }
const std::string& Dictionary::PhrasesPath() const { return loaded_->phrases_path; }

Translation Dictionary::Translate(std::string_view text, const Options& options) const {
  const auto started = std::chrono::steady_clock::now();
  TextScan scan;
  scan.Feed(text);
  ByteRun run(loaded_->session, {EngineDirection(options.direction), options.keep_punctuation, true, options.jobs},
              KnownFrom(scan));
  Translation result;
  for (std::size_t at = 0; at < text.size(); at += kPiece)
    if (Status fed = run.Feed(text.substr(at, kPiece), result.text); !fed.ok()) throw Error(fed.message());
  if (Status finished = run.Finish(result.text); !finished.ok()) throw Error(finished.message());
  const RunFigures figures = run.figures();
  result.statistics.word_count = figures.word_count;
  result.statistics.unknown_words = figures.unknown_words;
  result.statistics.accuracy = Accuracy(figures.word_count, figures.unknown_words);
  result.statistics.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace parlavo::api
