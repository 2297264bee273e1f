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
#include "batch/launcher_note.h"
#include "batch/text_input.h"
#include "cache/dictionary_cache.h"
#include "dictionary/dictionary.h"
#include "engine/statistics.h"
#include "engine/streamed_run.h"
#include "text/cp1252.h"
#include "text/decoding.h"
#include "text/text_scan.h"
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
    "gives an empty translation. A text with more than 1 MB without a space or a\n"
    "line break is refused.\n"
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
        // A long option is named as typed (or as the beginning of one, which
        // getopt_long accepts); given a value it takes none, getopt_long
        // reports the short option it stands for.
        const bool long_option = given.starts_with("--");
        const std::string name = long_option ? given.substr(0, given.find('=')) : std::string("-") + char(optopt);
        const bool known =
            long_option && std::any_of(std::begin(kLongOptions), std::end(kLongOptions) - 1, [&](const option& o) {
              return name.size() > 2 && std::string_view(o.name).starts_with(name.substr(2));
            });
        if (known)
          err << "parlavo-translate: option '" << name << "' takes no value; try --help\n";
        else
          err << "parlavo-translate: unknown option '" << name << "'; try --help\n";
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

// The translation of a run so far, written out in the text's encoding and
// line ends; false when it could not be written.
class TranslationWriter {
 public:
  TranslationWriter(std::ostream& out, bool utf8, bool unix_lines) : out_(out), utf8_(utf8), unix_lines_(unix_lines) {}

  bool Write(std::u32string& translation) {
    bytes_ = utf8_ ? utf8::Encode(translation) : cp1252::Encode(translation).bytes;  // only text and dictionary
    translation.clear();
    if (unix_lines_) bytes_.erase(std::remove(bytes_.begin(), bytes_.end(), '\r'), bytes_.end());
    errno = 0;
    out_.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    return static_cast<bool>(out_);
  }

 private:
  std::ostream& out_;
  bool utf8_, unix_lines_;
  std::string bytes_;
};

// Decodes a text piece by piece as it was scanned: a UTF-8 sequence cut by
// the end of a piece waits for the next, and a byte-order mark goes.
class PieceDecoder {
 public:
  PieceDecoder(bool utf8, bool byte_order_mark)
      : utf8_(utf8), skip_(utf8 && byte_order_mark ? utf8::kByteOrderMark.size() : 0) {}

  const std::u32string& Decode(std::string_view piece) {
    decoded_.clear();
    const std::size_t skipped = std::min(skip_, piece.size());
    piece.remove_prefix(skipped);
    skip_ -= skipped;
    if (!utf8_) {
      for (const char c : piece) decoded_.push_back(cp1252::ToUnicode(static_cast<unsigned char>(c)));
    } else {
      carry_.append(piece);
      bool invalid = false;  // the scan found none
      const std::size_t complete = utf8::CompletePrefix(carry_, invalid);
      utf8::DecodeAppend(std::string_view(carry_).substr(0, complete), decoded_);
      carry_.erase(0, complete);
    }
    // Most texts hold no CR but in CR LF pairs: those pieces go as decoded.
    if (!pending_cr_ && !HasLoneCr(decoded_)) return decoded_;
    text_.clear();
    for (const char32_t c : decoded_) AppendBreakingLines(c);
    return text_;
  }
  // The end of the text: a CR held back is a line break of its own.
  const std::u32string& Finish() {
    text_.clear();
    if (pending_cr_) text_.append(U"\r\n");
    pending_cr_ = false;
    return text_;
  }

 private:
  // A CR at the end may be the first half of a CR LF the next piece ends.
  static bool HasLoneCr(std::u32string_view text) {
    for (std::size_t at = text.find(U'\r'); at != text.npos; at = text.find(U'\r', at + 1))
      if (at + 1 == text.size() || text[at + 1] != U'\n') return true;
    return false;
  }
  // A lone CR breaks a line, as a CR LF does and as the window's Open has
  // it; a CR at a piece's end waits for the next piece's first character.
  void AppendBreakingLines(char32_t c) {
    if (pending_cr_) {
      pending_cr_ = false;
      text_.append(U"\r\n");
      if (c == U'\n') return;
    }
    if (c == U'\r')
      pending_cr_ = true;
    else
      text_.push_back(c);
  }

  bool utf8_;
  std::size_t skip_;
  std::string carry_;
  std::u32string decoded_;
  std::u32string text_;
  bool pending_cr_ = false;
};

}  // namespace

int RunBatchCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
                    const std::vector<std::filesystem::path>& default_indexes,
                    const std::filesystem::path& cache_folder) {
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

  TextInput input;
  TextScan scan;
  if (std::string error; !input.Scan(options->input, in, scan, error)) {
    err << error << "\n";
    return 1;
  }

  const std::filesystem::path index =
      (options->index ? std::filesystem::path(*options->index) : ChooseDefaultIndex(default_indexes))
          .lexically_normal();
  Dictionary dictionary;
  DictionaryCache cache(cache_folder);
  if (Status load = cache.Load(dictionary, index, IndexOptions::Only(options->direction)); !load.ok()) {
    err << "Cannot load the dictionary: " << load.message() << "\n";
    return 1;
  }
  if (dictionary.PairCount() == 0) {  // a text file or a device given as the dictionary, most likely
    err << "Cannot use the dictionary \"" << index.string() << "\": no word pairs found.\n";
    return 1;
  }

  const auto started = std::chrono::steady_clock::now();
  // In pieces: the memory a run takes does not grow with its text.
  const bool utf8_text = scan.encoding() == TextEncoding::Utf8;
  PieceDecoder decoder(utf8_text, scan.starts_with_byte_order_mark());
  TranslationWriter writer(out, utf8_text, scan.unix_lines());
  StreamedRun run(dictionary, options->direction);
  std::u32string translation;
  bool any_text = false, written = true;
  std::string error;
  const bool read = input.Replay(
      [&](std::string_view piece) {
        const std::u32string& text = decoder.Decode(piece);
        if (text.empty()) return true;
        any_text = true;
        run.Feed(text, translation);
        return written = writer.Write(translation);
      },
      error);
  if (!read) {
    err << error << "\n";
    return 1;
  }
  if (const std::u32string& rest = decoder.Finish(); written && !rest.empty()) {
    any_text = true;
    run.Feed(rest, translation);
  }
  if (written && any_text) {  // a filter passes an empty text through
    run.Finish(translation);
    written = writer.Write(translation);
  }
  if (written) out.flush();
  if (!written || !out) {  // a full disk, a closed pipe: a cut translation must not pass for a whole one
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
    const std::filesystem::path note = index.parent_path() / kLauncherNoteFileName;
    if (std::string text; ReadFileBytes(note, text, 1000).ok()) {
      err << "Note: " << text;
      if (!text.ends_with('\n')) err << "\n";
      std::error_code ignored;
      std::filesystem::remove(note, ignored);
    }
    err.flush();
    if (!err) return 1;  // nowhere left to say why
  }
  cache.SaveImage(dictionary);  // after the translation is out: only the next start waits for it
  return 0;
}

}  // namespace parlavo
