// The public interface over the engine: the batch command's run, from memory.
#include "parlavo/parlavo.h"

#include <chrono>
#include <optional>

#include "base/xdg_folder.h"
#include "batch/available_cores.h"
#include "batch/default_index.h"
#include "batch/piece_decoder.h"
#include "batch/translation_writer.h"
#include "cache/dictionary_cache.h"
#include "dictionary/dictionary.h"
#include "dictionary/phrase_table.h"
#include "engine/parallel_run.h"
#include "engine/statistics.h"
#include "engine/translation_run.h"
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
  if (name == "es-en") return Direction::SpanishToEnglish;
  if (name == "en-es") return Direction::EnglishToSpanish;
  throw Error("unknown direction '" + std::string(name) + "' (es-en or en-es)");
}

struct Dictionary::Loaded {
  parlavo::Dictionary dictionary;
  std::shared_ptr<const PhraseTable> phrases;
  std::string index_path, phrases_path;
};

Dictionary::Dictionary(const std::string& index, const LoadOptions& options) {
  auto loaded = std::make_unique<Loaded>();
  loaded->index_path = index;
  const std::filesystem::path cache_folder =
      options.cache_folder == "-"    ? std::filesystem::path()
      : options.cache_folder.empty() ? DictionaryCache::DefaultFolder(Environment("XDG_CACHE_HOME"), Environment("HOME"))
                                     : std::filesystem::path(options.cache_folder);
  DictionaryCache cache(cache_folder);
  const std::filesystem::path path = std::filesystem::path(index).lexically_normal();
  if (Status load = cache.Load(loaded->dictionary, path); !load.ok())
    throw Error("Cannot load the dictionary: " + load.message());
  if (loaded->dictionary.PairCount() == 0) throw Error("Cannot use the dictionary \"" + index + "\": no word pairs found.");
  cache.SaveImage(loaded->dictionary);

  const std::optional<std::filesystem::path> phrases =
      options.no_phrases        ? std::nullopt
      : !options.phrases.empty() ? std::optional<std::filesystem::path>(options.phrases)
                                 : ChooseDefaultPhrases({path});
  if (phrases) {
    if (Status read = PhraseTable::ReadFile(*phrases, loaded->phrases); !read.ok())
      throw Error("Cannot load the phrases: " + read.message());
    loaded->phrases_path = phrases->string();
  }
  loaded_ = std::move(loaded);
}

Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;
Dictionary::~Dictionary() = default;

std::size_t Dictionary::PairCount() const { return static_cast<std::size_t>(loaded_->dictionary.PairCount()); }
const std::string& Dictionary::IndexPath() const { return loaded_->index_path; }
const std::string& Dictionary::PhrasesPath() const { return loaded_->phrases_path; }

Translation Dictionary::Translate(std::string_view text, const Options& options) const {
  const auto started = std::chrono::steady_clock::now();
  TextScan scan;
  scan.Feed(text);
  PieceDecoder decoder({scan.encoding(), scan.starts_with_byte_order_mark(), scan.unix_lines()});
  RunOptions run_options;
  run_options.keep_punctuation = options.keep_punctuation;
  run_options.phrases = loaded_->phrases;
  ParallelRun run(loaded_->dictionary, EngineDirection(options.direction), LineBreaks::CrLf, run_options,
                  options.jobs != 0 ? options.jobs : AvailableCores());

  Translation result;
  std::u32string translation;
  const std::u32string* decoded = nullptr;
  std::string error;
  bool any_text = false;
  const auto feed = [&] {
    if (decoded->empty()) return;
    any_text = true;
    run.Feed(*decoded, translation);
    AppendEncoded(translation, decoder, result.text);
  };
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    if (!decoder.Decode(text.substr(at, kPiece), decoded, error)) throw Error(error);
    feed();
  }
  if (!decoder.Finish(decoded, error)) throw Error(error);
  feed();
  if (any_text) {  // an empty text has an empty translation
    run.Finish(translation);
    // The translation ends as the text does: the padding's words leave
    // three separators that are not the text's.
    translation.resize(translation.size() - TranslationRun::kPadding.size());
    AppendEncoded(translation, decoder, result.text);
  }
  result.statistics.word_count = any_text ? WordCount(run.pieces()) : 0;
  result.statistics.unknown_words = run.UnknownCount();
  result.statistics.accuracy = Accuracy(result.statistics.word_count, result.statistics.unknown_words);
  result.statistics.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace parlavo::api
