#include "batch/batch_command.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <iterator>
#include <optional>

#include "base/file_bytes.h"
#include "batch/default_index.h"
#include "dictionary/dictionary.h"
#include "engine/statistics.h"
#include "engine/translation_run.h"
#include "text/cp1252.h"
#include "text/decoding.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

constexpr const char* kUsage = "Usage: parlavo-translate [OPTION]... [FILE]\n";
constexpr const char* kHelp =
    "Translates FILE (or standard input when FILE is absent or -) between Spanish\n"
    "and English word by word, exactly as the Translate button of Parlavo does,\n"
    "and writes the translation to standard output.\n"
    "\n"
    "  -i, --index=FILE       the dictionary: one english:spanish pair a line\n"
    "                         (default: index in the working directory, else\n"
    "                         $XDG_DATA_HOME/parlavo/index, else the installed one)\n"
    "  -d, --direction=DIR    es-en, Spanish to English (the default), or en-es\n"
    "  -s, --stats            write the dictionary used, the word count, the share\n"
    "                         of words found, the unknown words and the time to\n"
    "                         standard error\n"
    "  -h, --help             show this text and exit\n"
    "  -V, --version          show the version and exit\n"
    "  --                     end of options: the next argument is the FILE\n"
    "\n"
    "The text is read as UTF-8 when it is valid UTF-8 (a byte-order mark is\n"
    "dropped), as Windows-1252 otherwise, and the translation is written in the\n"
    "same encoding. When every line break of the text is a lone LF, the\n"
    "translation's line breaks are LF; otherwise they are CR LF. An empty text\n"
    "gives an empty translation.\n"
    "\n"
    "Exit status: 0 done, 1 failed (the message says why), 2 wrong arguments.\n";

struct Options {
  std::optional<std::string> index;
  Direction direction = Direction::SpanishToEnglish;
  bool stats = false;
  bool help = false;
  bool version = false;
  std::string input = "-";
};

// getopt_long's rules (--index=FILE, --index FILE, -i FILE, -- ends the
// options); the error names what was wrong.
std::optional<Options> ParseArguments(const std::vector<std::string>& arguments, std::ostream& err) {
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  static char program_name[] = "parlavo-translate";
  argv.push_back(program_name);
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size()) - 1;

  static const option kLongOptions[] = {
      {"index", required_argument, nullptr, 'i'}, {"direction", required_argument, nullptr, 'd'},
      {"stats", no_argument, nullptr, 's'},       {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},     {nullptr, 0, nullptr, 0},
  };
  Options options;
  optind = 0;  // a fresh scan on every call
  opterr = 0;
  for (int c; (c = getopt_long(argc, argv.data(), "+:i:d:shV", kLongOptions, nullptr)) != -1;) {
    const std::string given = argv[optind - 1];
    switch (c) {
      case 'i':
        options.index = optarg;
        break;
      case 'd':
        if (std::string_view(optarg) == "es-en") {
          options.direction = Direction::SpanishToEnglish;
        } else if (std::string_view(optarg) == "en-es") {
          options.direction = Direction::EnglishToSpanish;
        } else {
          err << "parlavo-translate: unknown direction '" << optarg << "' (es-en or en-es); try --help\n";
          return std::nullopt;
        }
        break;
      case 's':
        options.stats = true;
        break;
      case 'h':
        options.help = true;
        break;
      case 'V':
        options.version = true;
        break;
      case ':':
        err << "parlavo-translate: option '" << given << "' needs a value; try --help\n";
        return std::nullopt;
      default: {
        const std::string wrong =
            optopt != 0 ? std::string("-") + static_cast<char>(optopt) : given.substr(0, given.find('='));
        err << "parlavo-translate: unknown option '" << wrong << "'; try --help\n";
        return std::nullopt;
      }
    }
  }
  if (argc - optind > 1) {
    err << "parlavo-translate: one text at a time, not '" << argv[optind] << "' and '" << argv[optind + 1]
        << "'; try --help\n";
    return std::nullopt;
  }
  if (optind < argc) options.input = argv[optind];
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

}  // namespace

int RunBatchCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
                    const std::vector<std::filesystem::path>& default_indexes) {
  const auto options = ParseArguments(arguments, err);
  if (!options) {
    err << kUsage;
    return 2;
  }
  if (options->help || options->version) {
    out << (options->help ? std::string(kUsage) + kHelp : std::string("parlavo-translate ") + PARLAVO_VERSION + "\n");
    out.flush();
    return out ? 0 : 1;
  }

  std::string bytes;
  if (options->input == "-") {
    if (!ReadAll(in, bytes, err)) return 1;
  } else if (Status read = ReadFileBytes(options->input, bytes, kTextLimit); !read.ok()) {
    err << read.message() << "\n";
    return 1;
  }
  // Line breaks that are all lone LFs (a Unix text) stay LFs.
  const bool unix_lines = bytes.find('\n') != std::string::npos && bytes.find('\r') == std::string::npos;
  DecodedText source = DecodeAuto(bytes);
  std::string().swap(bytes);

  const std::filesystem::path index =
      (options->index ? std::filesystem::path(*options->index) : ChooseDefaultIndex(default_indexes))
          .lexically_normal();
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
  if (!source.text.empty()) {  // a filter passes an empty text through
    run.Start(source.text, options->direction);
    std::u32string().swap(source.text);
    run.TranslateAll(dictionary);
  }

  errno = 0;
  std::string translation = source.encoding == TextEncoding::Utf8
                                ? utf8::Encode(run.Output())
                                : cp1252::Encode(run.Output()).bytes;  // only input and dictionary characters
  if (unix_lines) translation.erase(std::remove(translation.begin(), translation.end(), '\r'), translation.end());
  out << translation;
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
        << "Translation time: " << ElapsedText(Elapsed(elapsed), " ") << "\n";
    // What parlavo-launcher left to say about this dictionary, said once.
    const std::filesystem::path note = index.parent_path() / Dictionary::kKeptNoteFileName;
    if (std::string text; ReadFileBytes(note, text, 1000).ok()) {
      err << "Note: " << text;
      if (!text.ends_with('\n')) err << "\n";
      std::error_code ignored;
      std::filesystem::remove(note, ignored);
    }
    err.flush();
    if (!err) return 1;  // nowhere left to say why
  }
  return 0;
}

}  // namespace parlavo
