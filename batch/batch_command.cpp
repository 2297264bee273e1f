#include "batch/batch_command.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <exception>
#include <future>
#include <iterator>
#include <optional>

#include "base/file_bytes.h"
#include "batch/command_options.h"
#include "batch/output_file.h"
#include "batch/text_input.h"
#include "cache/file_contents.h"
#include "documents/document_format.h"
#include "session/default_files.h"
#include "session/direction_name.h"
#include "session/session.h"
#include "session/translation.h"
#include "session/translation_facts.h"
#include "text/text_scan.h"

namespace parlavo {
namespace {

constexpr const char* kUsage = "Usage: parlavo-translate [OPTION]... [FILE]\n";
constexpr const char* kHelpIntro =
    "Translates FILE (or standard input when FILE is absent or -) between Spanish\n"
    "and English word by word, exactly as the Translate button of Parlavo does,\n"
    "and writes the translation to standard output, or to the file -o names.\n"
    "\n";
constexpr const char* kHelpAfterOptions =
    "\n"
    "A named FILE is read whole first: it is read as UTF-8 when it is valid UTF-8\n"
    "(a byte-order mark is dropped), as Windows-1252 otherwise, and its line breaks\n"
    "stay LF when every one is a lone LF, else they become CR LF. Standard input\n"
    "is translated as it comes, and its line breaks follow its first one. Its\n"
    "encoding is chosen by its first block of 1 MiB (counted from its start) that\n"
    "holds a byte above 127, as for a file; a translation that needs UTF-8 before\n"
    "then waits until the end of the block after the word, and then UTF-8 is\n"
    "chosen. A later byte that is not UTF-8 where UTF-8 was chosen ends the run,\n"
    "after the translation of the words before it. The same bytes whatever N.\n"
    "The translation is written in the text's encoding and ends as the text ends;\n"
    "a character a Windows-1252 translation cannot hold (of a UTF-8 phrase file)\n"
    "is written as ?, and a note on standard error says how many and the line of\n"
    "the first. The dictionary holds Windows-1252: a UTF-8 index's characters\n"
    "beyond it are ?, and a note says which lines lost some. The dictionary,\n"
    "phrases and word classes are read only as regular files, and word classes\n"
    "that cannot be read fail as phrases do.\n"
    "An empty text gives an empty translation. A lone CR breaks a line. A text\n"
    "with more than 1 MB without a space or a line break, a FILE that changes\n"
    "while it is read, and an output that is the text itself are refused.\n"
    "\n"
    "A corpus spreads over many machines in blocks of whole lines, each translated\n"
    "alone as within the text (parallel --pipe --keep-order parlavo-translate);\n"
    "programs of their own use the engine through libparlavo or the Python module\n"
    "parlavo. The manual page tells how.\n"
    "\n"
    "Exit status: 0 done, 1 failed (the message says why), 2 wrong arguments.\n";

constexpr unsigned kMostJobs = 1024;

struct Options {
  std::optional<std::string> index;
  Direction direction = Direction::SpanishToEnglish;
  bool stats = false;
  bool keep_punctuation = false;
  DataAsked data;
  bool word_by_word = false;
  std::optional<unsigned> jobs;
  DocumentFormat format = DocumentFormat::Auto;
  bool help = false;
  bool version = false;
  std::string input = "-";
  std::optional<std::string> output;  // standard output when absent or "-"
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

  // getopt_long tells a long option without a letter by its place in the table.
  const auto value_of = [](const CommandOption& o) {
    return o.letter != 0 ? o.letter : 1000 + static_cast<int>(&o - kCommandOptions);
  };
  std::vector<option> long_options;
  std::string letters = "+:";
  for (const CommandOption& o : kCommandOptions) {
    if (*o.name == '\0') continue;  // "--" is getopt_long's own
    long_options.push_back({o.name, o.argument ? required_argument : no_argument, nullptr, value_of(o)});
    if (o.letter != 0) letters += std::string(1, o.letter) + (o.argument ? ":" : "");
  }
  long_options.push_back({nullptr, 0, nullptr, 0});
  const auto id_of = [&](int value) -> std::optional<OptionId> {
    for (const CommandOption& o : kCommandOptions)
      if (*o.name != '\0' && value_of(o) == value) return o.id;
    return std::nullopt;
  };
  Options options;
  optind = 0;  // a fresh scan on every call
  opterr = 0;
  for (int c; (c = getopt_long(argc, argv.data(), letters.c_str(), long_options.data(), nullptr)) != -1;) {
    const std::string given = argv[optind - 1];
    if (c == ':') {
      err << "parlavo-translate: option '" << given << "' needs a value; try --help\n";
      return std::nullopt;
    }
    const std::optional<OptionId> id = id_of(c);
    if (!id) {
      // A long option is named as typed (or as the beginning of one, which
      // getopt_long accepts); given a value it takes none, getopt_long
      // reports the short option it stands for.
      const bool long_option = given.starts_with("--");
      const std::string name = long_option ? given.substr(0, given.find('=')) : std::string("-") + char(optopt);
      const bool known = long_option && std::any_of(long_options.begin(), long_options.end() - 1, [&](const option& o) {
                           return name.size() > 2 && std::string_view(o.name).starts_with(name.substr(2));
                         });
      if (known)
        err << "parlavo-translate: option '" << name << "' takes no value; try --help\n";
      else
        err << "parlavo-translate: unknown option '" << name << "'; try --help\n";
      return std::nullopt;
    }
    switch (*id) {
      case OptionId::Index:
        options.index = optarg;
        break;
      case OptionId::Direction:
        if (const std::optional<Direction> direction = DirectionNamed(optarg)) {
          options.direction = *direction;
        } else {
          err << "parlavo-translate: unknown direction '" << optarg << "' (es-en or en-es); try --help\n";
          return std::nullopt;
        }
        break;
      case OptionId::Jobs: {
        unsigned jobs = 0;
        const std::string_view value(optarg);
        const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), jobs);
        if (failure != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > kMostJobs) {
          err << "parlavo-translate: --jobs takes a number from 1 to " << kMostJobs << ", not '" << optarg
              << "'; try --help\n";
          return std::nullopt;
        }
        options.jobs = jobs;
        break;
      }
      case OptionId::Format:
        if (const std::optional<DocumentFormat> format = FormatNamed(optarg)) {
          options.format = *format;
        } else {
          err << "parlavo-translate: unknown format '" << optarg
              << "' (auto, text, srt, html, markdown, odt or docx); try --help\n";
          return std::nullopt;
        }
        break;
      case OptionId::Output:
        options.output = optarg;
        if (*options.output == "-") options.output.reset();
        break;
      case OptionId::Stats:
        options.stats = true;
        break;
      case OptionId::KeepPunctuation:
        options.keep_punctuation = true;
        break;
      case OptionId::Phrases:
        options.data.phrases = optarg;
        break;
      case OptionId::NoPhrases:
        options.data.no_phrases = true;
        break;
      case OptionId::WordClasses:
        options.data.classes = optarg;
        break;
      case OptionId::NoWordClasses:
        options.data.no_classes = true;
        break;
      case OptionId::WordForms:
        options.data.forms = optarg;
        break;
      case OptionId::NoWordForms:
        options.data.no_forms = true;
        break;
      case OptionId::WordSenses:
        options.data.senses = optarg;
        break;
      case OptionId::NoWordSenses:
        options.data.no_senses = true;
        break;
      case OptionId::WordByWord:
        options.word_by_word = true;
        break;
      case OptionId::Help:
        options.help = true;
        break;
      case OptionId::Version:
        options.version = true;
        break;
      case OptionId::EndOfOptions:
        break;  // getopt_long ends the scan there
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

std::string TooLongAWord() {
  return "the text holds more than " + MegabytesText(TextInput::kLongestWord) +
         " without a space or a line break: that is no text Parlavo translates";
}

// The system's reason for the last failed read or write, if it left one.
std::string LastReason() {
  const int error = errno;
  return error != 0 ? std::strerror(error) : "unknown error";
}

// A note is read from a file anyone may leave beside a dictionary: its
// control characters (a planted escape sequence, C0 or C1) do not reach the
// terminal; line breaks and tabs do.
std::string Printable(std::string_view text) {
  // Works byte by byte and drops only the control itself: the sequence ESC [31m loses its ESC and
  // shows as [31m.
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // 0xC2 0x9B is dropped as a pair, while 0xC2 0xA1, an inverted exclamation mark, is kept.
    // Dropping one byte of the two would leave broken UTF-8.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      ++i;  // a C1 control in UTF-8
      continue;
    }
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) continue;
    shown.push_back(static_cast<char>(c));
  }
  return shown;
}

constexpr const char* kChanged = "the text changed while it was read: the translation written is not whole";

// A named regular file is read whole once, to learn its encoding and line
// ends, before it is translated; a stream learns them as it comes.
bool ScanWholeFile(TextInput& input, std::optional<PieceDecoder::Known>& known, std::size_t& size, std::string& error) {
  // Succeeds only at the end of the text, which Read reports as an empty piece. `known` and `size`
  // are set only then; the caller later compares `size` with what the second pass read.
  TextScan scan;
  for (std::string piece; input.Read(piece, error);) {
    if (piece.empty()) {
      known = KnownFrom(scan);
      size = scan.size();
      // Without this the translating pass would go on from the end of the file and find no text.
      input.Rewind();
      return true;
    }
    scan.Feed(piece);
    if (scan.longest_word_bytes() > TextInput::kLongestWord) break;
  }
  // Read sets `error` when it fails, so an empty one means the loop stopped at an overlong word.
  // The caller must therefore pass `error` in empty.
  if (error.empty()) error = TooLongAWord();
  return false;
}

// The figures on standard error, and the note parlavo-launcher left, said
// once; false when standard error cannot take them.
bool WriteStats(std::ostream& err, const std::filesystem::path& index, const Session& session,
                const RunFigures& figures, std::chrono::steady_clock::time_point started) {
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const auto& phrases = session.phrases_file();
  err << "Dictionary: " << index.string() << "\n"
      << "Phrases: " << (phrases ? phrases->lexically_normal().string() : std::string("none")) << "\n"
      << "Word count: " << figures.word_count << "\n"
      << "Accuracy: " << AccuracyText(figures.word_count, figures.unknown_words) << "\n"
      << "Unknown words: " << figures.unknown_words << "\n"
      << "Guessed words: " << figures.guessed_words << "\n"
      << "Translation time: " << ElapsedText(Elapsed(elapsed), " ") << "\n";
  // What parlavo-launcher left to say about this dictionary, said once:
  // it goes once it was shown.
  const std::filesystem::path note = index.parent_path() / kLauncherNoteFileName;
  std::string text;
  const bool noted = ReadRegularFile(note, text, 1000).ok();
  if (noted) {
    text = Printable(text);
    err << "Note: " << text;
    if (!text.ends_with('\n')) err << "\n";
  }
  err.flush();
  if (!err) return false;  // nowhere left to say why
  std::error_code ignored;
  if (noted) std::filesystem::remove(note, ignored);
  return true;
}

}  // namespace

int RunBatchCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
                    const std::vector<std::filesystem::path>& default_indexes,
                    const std::filesystem::path& cache_folder, const StandardFiles& standard_files) {
  const auto options = ParseArguments(arguments, err);
  if (!options) {
    err << kUsage;
    return 2;
  }
  if (options->help || options->version) {
    out << (options->help ? std::string(kUsage) + kHelpIntro + OptionsHelp() + kHelpAfterOptions
                          : std::string("parlavo-translate ") + PARLAVO_VERSION + "\n");
    out.flush();
    return out ? 0 : 1;
  }
  const auto fail = [&](const std::string& error) {
    err << error << "\n";
    return 1;
  };

  TextInput input;
  std::string error;
  if (!input.Open(options->input, in, error)) return fail(error);
  // Appending a text's translation to the text itself would read what it
  // writes until the disk is full.
  const auto text_file = options->input == "-" ? standard_files.input : input.Identity();
  const auto output_file = options->output ? FileIdentity::Of(*options->output) : standard_files.output;
  if (text_file && text_file == output_file)
    return fail("the translation would be written into the text it translates: write it to another file");

  Session::Files files;
  files.index = (options->index ? std::filesystem::path(*options->index) : ChooseDefaultIndex(default_indexes))
                    .lexically_normal();
  const DataChoices data =
      ChooseData(options->data, FoldersOf(options->index ? std::vector{files.index} : default_indexes));
  files.phrases = data.phrases;
  files.classes = data.classes;
  files.forms = data.forms;
  files.tagger = data.tagger;
  files.senses = data.senses;
  files.cache_folder = cache_folder;
  files.index_options = IndexOptions::Only(options->direction);
  Session session;
  // The dictionary loads while a named file is scanned; the text's faults are
  // still told first.
  auto opening = std::async(std::launch::async, [&] { return session.Open(files); });
  std::optional<PieceDecoder::Known> known;
  std::size_t whole_size = 0;
  if (input.WholeFile() && !ScanWholeFile(input, known, whole_size, error)) return fail(error);
  if (Status open = opening.get(); !open.ok()) {
    // What failed after the dictionary can be left out.
    const char* without = session.dictionary().PairCount() == 0          ? ""
                          : session.phrases_file() && !session.phrases() ? " (--no-phrases translates without them)"
                          : session.classes_file() && !session.classes()
                              ? " (--no-word-classes translates without them)"
                              : "";
    return fail(open.message() + without);
  }
  if (!session.cache_note().empty()) err << "parlavo-translate: " << session.cache_note() << "\n";
  if (const LostLetters& lost = session.dictionary().lost_letters(); lost.lines > 0)
    err << "parlavo-translate: note: " << LostLettersNote(files.index.string(), lost) << "\n";

  const auto started = std::chrono::steady_clock::now();
  const RunChoices choices{options->direction, options->keep_punctuation, true,
                           options->jobs.value_or(0 /* every core */), options->word_by_word};
  const DocumentFormat format =
      options->format == DocumentFormat::Auto ? FormatOfName(options->input) : options->format;
  if (format != DocumentFormat::Text) {
    // A document is read whole and translated whole: nothing is written
    // unless all of it is.
    std::string bytes;
    for (std::string piece;;) {
      if (!input.Read(piece, error)) return fail(error);
      if (piece.empty()) break;
      if (bytes.size() + piece.size() > kLargestDocument)
        return fail("the document is larger than " + MegabytesText(kLargestDocument) + ": it is not translated");
      bytes += piece;
    }
    if (input.WholeFile() && (bytes.size() != whole_size || !input.Unchanged())) return fail(kChanged);
    RunChoices block_choices = choices;
    block_choices.jobs = 1;  // a block is a sentence: threads would only wait for each other
    BlockTranslator translator(session, block_choices);
    std::string translation;
    if (Status translated = TranslateDocument(format, bytes, translator, translation); !translated.ok())
      return fail(options->input + ": " + translated.message());
    if (options->output) {
      OutputFile file;
      Status saved = file.Open(*options->output);
      if (saved.ok()) {
        file.stream().write(translation.data(), static_cast<std::streamsize>(translation.size()));
        saved = file.Commit();
      }
      if (!saved.ok()) return fail(saved.message());
    } else {
      errno = 0;
      out.write(translation.data(), static_cast<std::streamsize>(translation.size()));
      if (!out.flush()) return fail("cannot write the translation: " + LastReason());
    }
    if (options->stats && !WriteStats(err, files.index, session, translator.figures(), started)) return 1;
    session.SaveImage();
    return 0;
  }
  // In pieces: the memory a run takes does not grow with its text, and a
  // stream's translation is written as it comes.
  std::optional<Translation> started_run;
  try {
    started_run.emplace(Translation::OfBytes(session, choices, known));
  } catch (const std::runtime_error& error) {  // its threads could not start
    return fail(error.what());
  }
  Translation& run = *started_run;
  // The file -o names takes the translation only once all of it is written.
  OutputFile file;
  if (options->output)
    if (Status opened = file.Open(*options->output); !opened.ok()) return fail(opened.message());
  std::ostream& sink = options->output ? file.stream() : out;
  const auto cannot_write = [&] {
    const std::string where = options->output ? " to \"" + *options->output + "\"" : "";
    return "cannot write the translation" + where + ": " + LastReason();
  };
  std::string translation;
  const auto write = [&] {
    errno = 0;
    sink.write(translation.data(), static_cast<std::streamsize>(translation.size()));
    translation.clear();
    return static_cast<bool>(sink);
  };
  // A fault in the text: the translation of what came before it is written first.
  const auto fail_in_text = [&](const Status& fault) {
    write();
    return fail(input.Unchanged() ? fault.message() : kChanged);
  };
  WordRuns stream_words;  // a stream's encoding and line ends are the decoder's
  std::size_t read_size = 0;
  for (std::string piece;;) {
    if (!input.Read(piece, error)) return fail(error);
    if (piece.empty()) break;
    read_size += piece.size();
    if (!input.WholeFile()) {
      stream_words.Feed(piece);
      if (stream_words.longest() > TextInput::kLongestWord) return fail(TooLongAWord());
    }
    if (Status fed = run.Feed(piece, translation); !fed.ok()) return fail_in_text(fed);
    if (!write()) return fail(cannot_write());
  }
  if (Status finished = run.Finish(translation); !finished.ok()) return fail_in_text(finished);
  if (!write()) return fail(cannot_write());
  if (input.WholeFile() && (read_size != whole_size || !input.Unchanged())) return fail(kChanged);
  // A full disk, a closed pipe: a cut translation must not pass for a whole one.
  if (options->output) {
    if (Status saved = file.Commit(); !saved.ok()) return fail(saved.message());
  } else if (!out.flush()) {
    return fail(cannot_write());
  }
  if (const Unwritable unwritable = run.unwritable(); unwritable.characters > 0)
    err << "parlavo-translate: note: " << UnwritableNote(unwritable) << "\n";

  if (options->stats && !WriteStats(err, files.index, session, run.figures(), started)) return 1;
  session.SaveImage();  // after the translation is out: only the next start waits for it
  return 0;
}

}  // namespace parlavo
