#include "batch/batch_command.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <iterator>
#include <optional>

#include "batch/default_index.h"
#include "dictionary/dictionary.h"
#include "dictionary/file_bytes.h"
#include "engine/statistics.h"
#include "engine/translation_run.h"
#include "text/cp1252.h"
#include "text/decoding.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

constexpr const char* kUsage =
    "Usage: parlavo-translate [--index FILE] [--direction es-en|en-es] [--stats] [FILE]\n"
    "Translates FILE (or standard input when FILE is absent or -) word by word\n"
    "and writes the translation to standard output.\n"
    "  --index FILE      the dictionary (default: index in the working directory, else\n"
    "                    $XDG_DATA_HOME/parlavo/index, else the installed default)\n"
    "  --direction DIR   es-en, Spanish to English (default), or en-es\n"
    "  --stats           write the word count, accuracy, unknown words and time to standard error\n"
    "  --help            show this text\n";

struct Options {
  std::optional<std::string> index;
  Direction direction = Direction::SpanishToEnglish;
  bool stats = false;
  std::string input = "-";
};

std::optional<Options> ParseArguments(const std::vector<std::string>& arguments) {
  Options options;
  bool have_input = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    const bool has_value = i + 1 < arguments.size();
    if (a == "--index" && has_value) {
      options.index = arguments[++i];
    } else if (a == "--direction" && has_value) {
      const std::string& d = arguments[++i];
      if (d == "es-en")
        options.direction = Direction::SpanishToEnglish;
      else if (d == "en-es")
        options.direction = Direction::EnglishToSpanish;
      else
        return std::nullopt;
    } else if (a == "--stats") {
      options.stats = true;
    } else if ((a == "-" || !a.starts_with("-")) && !have_input) {
      options.input = a;
      have_input = true;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// The system's reason for the last failed read or write, if it left one.
std::string LastReason() {
  const int error = errno;
  return error != 0 ? std::strerror(error) : "unknown error";
}

// Texts are held whole in memory, several times over: this keeps any input,
// /dev/zero included, from taking the machine's memory.
constexpr std::size_t kTextLimit = std::size_t{128} * 1024 * 1024;

bool ReadAll(std::istream& in, std::string& bytes, std::ostream& err) {
  errno = 0;
  char buffer[1 << 16];
  try {
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
      if (static_cast<std::size_t>(in.gcount()) > kTextLimit - bytes.size()) {
        err << "the text is larger than " << MegabytesText(kTextLimit) << ", more than Parlavo reads\n";
        return false;
      }
      bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
  } catch (const std::exception&) {
    in.setstate(std::ios::badbit);
  }
  if (in.bad()) {
    err << "cannot read the text: " << LastReason() << "\n";
    return false;
  }
  return true;
}

std::string TimeOnOneLine(std::string text) {
  const auto at = text.find("\r\n");
  if (at != std::string::npos) text.replace(at, 2, at == 0 ? "" : " ");
  return text;
}

}  // namespace

int RunBatchCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                    std::ostream& err, const std::vector<std::filesystem::path>& default_indexes) {
  for (const std::string& a : arguments) {
    if (a == "--help") {
      out << kUsage;
      return 0;
    }
  }
  const auto options = ParseArguments(arguments);
  if (!options) {
    err << kUsage;
    return 2;
  }

  std::string bytes;
  if (options->input == "-") {
    if (!ReadAll(in, bytes, err)) return 1;
  } else if (Status read = ReadFileBytes(options->input, bytes, kTextLimit); !read.ok()) {
    err << read.message() << "\n";
    return 1;
  }
  DecodedText source = DecodeAuto(bytes);
  bytes = {};
  if (source.text.empty()) {
    err << "There is nothing here to translate.\n";
    return 1;
  }

  const std::filesystem::path index =
      options->index ? std::filesystem::path(*options->index) : ChooseDefaultIndex(default_indexes);
  Dictionary dictionary;
  if (Status load = dictionary.LoadIndex(index); !load.ok()) {
    err << "Cannot load the dictionary: " << load.message() << "\n";
    return 1;
  }
  if (dictionary.PairCount() == 0) {  // a text file or a device given as the dictionary, most likely
    err << "Cannot use the dictionary \"" << index.string() << "\": no word pairs found.\n";
    return 1;
  }

  const auto started = std::chrono::steady_clock::now();
  TranslationRun run;
  run.Start(source.text, options->direction);
  source.text = {};
  run.TranslateAll(dictionary);

  errno = 0;
  if (source.encoding == TextEncoding::Utf8)
    out << utf8::Encode(run.Output());
  else
    out << cp1252::Encode(run.Output()).bytes;  // output holds only input and dictionary characters
  out.flush();
  if (!out) {  // a full disk, a closed pipe: a cut translation must not pass for a whole one
    err << "cannot write the translation: " << LastReason() << "\n";
    return 1;
  }

  if (options->stats) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::size_t words = WordCount(run.pieces());
    err << "Dictionary: " << index.string() << "\n"
        << "Word count: " << words << "\n"
        << "Accuracy: " << AccuracyText(words, run.UnknownCount()) << "\n"
        << "Unknown words: " << run.UnknownCount() << "\n"
        << "Translation time: " << TimeOnOneLine(ShowTime(elapsed)) << "\n";
    err.flush();
    if (!err) return 1;  // nowhere left to say why
  }
  return 0;
}

}  // namespace parlavo
