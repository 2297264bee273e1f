/*
 * Runs the translate command in process, with string streams for its standard input, output and
 * error, and checks the exit status, the bytes written and the messages. One fixture gives a test
 * its own folder with a small dictionary; tables of rows drive the parameterised tests. Phrases,
 * word classes, forms and senses are picked up from beside the dictionary, so a result depends on
 * what the test put in the folder before the run. The tests of the default data folders stand
 * apart: they call the path search alone.
 */
#include "batch/batch_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/text_input.h"
#include "session/default_files.h"
#include "session/translation.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

// The dictionary has three lines, English before the colon and Spanish after it. Tests that need
// other words write over the same file, so index_ stays valid as the argument of --index
// throughout.
class BatchCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = folder_.path();
    index_ = (dir_ / "index").string();
    Write(index_, test::Cp1252("hello:hola\r\nsong:canción\r\nworld:mundo\r\n"));
  }

  // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
  // before the command opens it. Binary mode keeps CR LF and LF as the test wrote them.
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // Empties both output streams first, so that what a test reads after a call comes from that call
  // alone, and returns the exit status. The default index is a relative path: it is found only
  // when the working directory holds one, which is why most tests name theirs with --index.
  int Run(std::vector<std::string> arguments, const std::string& input = "",
          const std::vector<std::filesystem::path>& default_indexes = {"index"}) {
    std::istringstream in(input);
    out_.str("");
    err_.str("");
    return RunBatchCommand(arguments, in, out_, err_, default_indexes);
  }

  test::TemporaryFolder folder_;
  std::filesystem::path dir_;
  std::string index_;
  std::ostringstream out_, err_;
};

// The extra arguments follow --index, the input goes in on standard input, and the output must
// match byte for byte.
struct EncodingRow {
  const char* name;
  std::vector<std::string> extra;
  std::string input, output;
};

// The input's bytes pick the encoding of the answer: "\xF3n" cannot be UTF-8, so that text is
// answered in Windows-1252, while plain ASCII "Song" gives "Canción" in UTF-8. A word the
// dictionary lacks, such as "café", comes back as it was. The byte-order mark is not written back.
// Some literals are cut in two because a hex escape takes every hex digit that follows, and the
// "c" of "canción" is one.
const EncodingRow kEncodingRows[] = {
    {"utf-8", {}, "Hola mundo\n", "Hello world\n"},
    {"utf-8 with byte-order mark",
     {},
     "\xEF\xBB\xBF"
     "canci\xC3\xB3n",
     "song"},
    {"windows-1252", {}, "canci\xF3n caf\xE9", "song caf\xE9"},
    {"english to spanish, utf-8", {"--direction", "en-es"}, "Song", "Canci\xC3\xB3n"},
    {"english to spanish, windows-1252", {"--direction", "en-es"}, "song \xD1u", "canci\xF3n \xD1u"},
    {"punctuation kept",
     {"--keep-punctuation"},
     "\xC2\xBFHola, mundo? (canci\xC3\xB3n) 1.5",
     "\xC2\xBFHello, world? (song) 1.5"},
    {"punctuation kept at the edges only, where a hyphen went too",
     {"--keep-punctuation"},
     "mun.-do ho-,la.-",
     "world hello."},
    {"punctuation removed but for brackets", {}, "\xC2\xBFHola, mundo? (canci\xC3\xB3n) 1.5", "Hello world (song) 1.5"},
};

// Takes the parameter through WithParamInterface, not TestWithParam: that class derives from Test
// itself, and the fixture would then have two Test bases.
class EncodingTest : public BatchCommandTest, public ::testing::WithParamInterface<EncodingRow> {};

TEST_P(EncodingTest, AnswersInTheEncodingOfItsInput) {
  const EncodingRow& c = GetParam();
  std::vector<std::string> arguments = {"--index", index_};
  arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
  EXPECT_EQ(Run(arguments, c.input), 0) << c.name << err_.str();
  EXPECT_EQ(out_.str(), c.output) << c.name;
}

INSTANTIATE_TEST_SUITE_P(BatchCommandTest, EncodingTest, ::testing::ValuesIn(kEncodingRows), test::ByName());

TEST_F(BatchCommandTest, ReadsAFileAndTheIndexOfTheWorkingDirectoryByDefault) {
  Write(dir_ / "text.txt", "hola");
  const auto previous = std::filesystem::current_path();
  // The working directory belongs to the whole process, so it is put back before the first check,
  // and the status is held in a variable until then.
  std::filesystem::current_path(dir_);
  const int status = Run({"text.txt"});
  std::filesystem::current_path(previous);
  EXPECT_EQ(status, 0) << err_.str();
  EXPECT_EQ(out_.str(), "hello");
}

// The two dictionaries give different words for "hola", so the translation itself shows which one
// was read: "hello" from the user's copy, "hi" from the installed one. The first candidate does
// not exist and must be passed over without a failure.
TEST_F(BatchCommandTest, WithoutIndexFallsBackToTheUsersCopyThenTheInstalledDefault) {
  const auto user = dir_ / "user-index";
  const auto installed = dir_ / "installed-index";
  Write(user, "hello:hola\r\n");
  Write(installed, "hi:hola\r\n");
  const std::vector<std::filesystem::path> candidates = {dir_ / "none", user, installed};
  ASSERT_EQ(Run({"--stats"}, "hola", candidates), 0) << err_.str();
  EXPECT_EQ(out_.str(), "hello");
  EXPECT_NE(err_.str().find("Dictionary: " + user.string() + "\n"), std::string::npos) << err_.str();

  // With the user's copy gone, the same list must now reach its third entry.
  std::filesystem::remove(user);
  ASSERT_EQ(Run({"--stats"}, "hola", candidates), 0) << err_.str();
  EXPECT_EQ(out_.str(), "hi");
  EXPECT_NE(err_.str().find("Dictionary: " + installed.string() + "\n"), std::string::npos);

  // --index wins over all of them; with none found, the first is reported.
  ASSERT_EQ(Run({"--index", index_}, "hola", candidates), 0);
  EXPECT_EQ(out_.str(), "hello");
  std::filesystem::remove(installed);
  EXPECT_EQ(Run({}, "hola", candidates), 1);
  EXPECT_NE(err_.str().find((dir_ / "none").string()), std::string::npos) << err_.str();
}

// The search takes, in this order, the value of XDG_DATA_HOME, the home folder and the installed
// dictionary's path; nullopt stands for a variable that is not set. The expected paths are
// compared in order, since the first one found is the one used.
struct DataFolderRow {
  const char* name;
  IndexSearch search;
  std::vector<std::filesystem::path> expected;
};

// An empty or relative XDG_DATA_HOME counts as unset: "data" gives
// /home/ana/.local/share/parlavo/index, not data/parlavo/index. An empty installed path adds no
// candidate, and with nothing known only the working directory's "index" is left.
const DataFolderRow kDataFolderRows[] = {
    {"XDG_DATA_HOME set",
     {"/data", "/home/ana", "/usr/share/parlavo/index"},
     {"index", "/data/parlavo/index", "/usr/share/parlavo/index"}},
    {"XDG_DATA_HOME unset",
     {std::nullopt, "/home/ana", "/usr/share/parlavo/index"},
     {"index", "/home/ana/.local/share/parlavo/index", "/usr/share/parlavo/index"}},
    {"XDG_DATA_HOME empty", {"", "/home/ana", ""}, {"index", "/home/ana/.local/share/parlavo/index"}},
    {"XDG_DATA_HOME relative", {"data", "/home/ana", ""}, {"index", "/home/ana/.local/share/parlavo/index"}},
    {"nothing known", {std::nullopt, std::nullopt, ""}, {"index"}},
};

class DataFolderTest : public ::testing::Test, public ::testing::WithParamInterface<DataFolderRow> {};

TEST_P(DataFolderTest, FollowsTheDataFolderRules) {
  const DataFolderRow& c = GetParam();
  EXPECT_EQ(DefaultIndexCandidates(c.search), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(DefaultIndexCandidatesTest, DataFolderTest, ::testing::ValuesIn(kDataFolderRows),
                         test::ByName());

// A lone CR breaks a line as a CR LF does, as in the window's Open.
TEST_F(BatchCommandTest, ALoneCrBreaksALineAsCrLfDoes) {
  // The text with CR LF sets the bytes expected. The two below, one with lone CRs only and one
  // with both kinds, must give exactly the same, so a lone CR that comes in goes out as CR LF.
  ASSERT_EQ(Run({"--index", index_, "-"}, "hola\r\nmundo\r\ncanci\xF3n\r\n"), 0) << err_.str();
  const std::string with_cr_lf = out_.str();
  EXPECT_EQ(with_cr_lf, "hello\r\nworld\r\nsong\r\n");
  for (const char* input : {"hola\rmundo\rcanci\xF3n\r", "hola\rmundo\r\ncanci\xF3n\r"}) {
    ASSERT_EQ(Run({"--index", index_, "-"}, input), 0) << err_.str();
    EXPECT_EQ(out_.str(), with_cr_lf) << std::string(input).size() << " bytes in";
  }
}

TEST_F(BatchCommandTest, StatsGoToStandardError) {
  ASSERT_EQ(Run({"--index", index_, "--stats", "-"}, "hola xyz mundo"), 0);
  const std::string err = err_.str();
  EXPECT_NE(err.find("Word count: 3\n"), std::string::npos) << err;
  // "xyz" is not in the dictionary, so two words of three are found: 66.67 percent, which is cut
  // to 66 and not rounded to 67.
  EXPECT_NE(err.find("Accuracy: 66%\n"), std::string::npos) << err;
  EXPECT_NE(err.find("Unknown words: 1\n"), std::string::npos) << err;
  EXPECT_NE(err.find("Guessed words: 0\n"), std::string::npos) << err;
  EXPECT_NE(err.find("Translation time: 0 seconds\n"), std::string::npos) << err;
  // "canciones" is found only by its beginning "cancion": a guess, counted as found.
  err_.str("");
  ASSERT_EQ(Run({"--index", index_, "--stats", "-"}, "canciones hola"), 0);
  EXPECT_NE(err_.str().find("Accuracy: 100%\nUnknown words: 0\nGuessed words: 1\n"), std::string::npos) << err_.str();
}

// The launcher's note beside the dictionary: said once, without the control
// characters a planted file could send to the terminal, and kept while it
// could not be said.
TEST_F(BatchCommandTest, StatsSayTheLaunchersNoteOncePrintable) {
  const std::filesystem::path note = dir_ / ".index-kept";
  // Holds an escape sequence that sets a terminal's title, one that sets a colour, and U+009B, a
  // control character that UTF-8 writes in two bytes. Only the control characters go; the
  // printable rest of each sequence stays, as do the tab and the "ñ". The literal is split so that
  // the "2" is not read as part of the hex escape.
  std::ofstream(note, std::ios::binary) << "Kept \x1b]0;owned\x07\x1b[31myours\xc2\x9b"
                                           "2J.\tOld:\xc3\xb1\n";
  std::istringstream in("hola");
  std::ostringstream out, closed;
  // A stream with badbit set takes no output, so the note cannot be said: the run fails with
  // status 1, and the file must still be there for the next one.
  closed.setstate(std::ios::badbit);
  EXPECT_EQ(RunBatchCommand({"--index", index_, "--stats", "-"}, in, out, closed), 1);
  EXPECT_TRUE(std::filesystem::exists(note));

  // This run can write, so it says the note and removes the file; the run after it must then find
  // nothing to say.
  ASSERT_EQ(Run({"--index", index_, "--stats", "-"}, "hola"), 0);
  EXPECT_NE(err_.str().find("Note: Kept ]0;owned[31myours2J.\tOld:\xc3\xb1\n"), std::string::npos) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(note));
  ASSERT_EQ(Run({"--index", index_, "--stats", "-"}, "hola"), 0);
  EXPECT_EQ(err_.str().find("Note:"), std::string::npos);
}

// "{dir}" in an argument or a message stands for the test's own folder.
struct FailureRow {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  int status;
  std::string message;
};

// Status 1 goes with a file that cannot be read, status 2 with a command line that is wrong. The
// message is a fragment looked for in the error output. An option is named as it was typed but
// without its value: "--stat=1" is reported as '--stat'. The job counts 0 and 1025 lie just
// outside the range on either side, and "-j-1" shows that what is attached to a short option is
// its value, even with a dash.
const FailureRow kFailureRows[] = {
    {"missing dictionary", {"--index", "{dir}/none"}, "hola", 1, "{dir}/none"},
    {"missing text file", {"--index", "{dir}/index", "{dir}/none.txt"}, "", 1, "none.txt"},
    {"bad direction", {"--direction", "fr-es"}, "hola", 2, "unknown direction 'fr-es'"},
    {"unknown long option", {"--fast"}, "hola", 2, "unknown option '--fast'; try --help"},
    {"unknown long option with a value", {"--fast=yes"}, "hola", 2, "unknown option '--fast'; try --help"},
    {"unknown short option", {"-x"}, "hola", 2, "unknown option '-x'; try --help"},
    {"a value for --stats", {"--stats=1"}, "hola", 2, "option '--stats' takes no value; try --help"},
    {"a value for --help", {"--help=x"}, "hola", 2, "option '--help' takes no value; try --help"},
    {"a value for --version", {"--version=2"}, "hola", 2, "option '--version' takes no value; try --help"},
    {"a value for a shortened flag", {"--stat=1"}, "hola", 2, "option '--stat' takes no value; try --help"},
    {"missing value", {"--index"}, "hola", 2, "option '--index' needs a value"},
    {"missing word classes", {"--word-classes"}, "hola", 2, "option '--word-classes' needs a value"},
    {"a value for --no-word-classes", {"--no-word-classes=x"}, "hola", 2, "option '--no-word-classes' takes no value"},
    {"two files", {"a", "b"}, "hola", 2, "one text at a time"},
    {"no jobs", {"--jobs", "0"}, "hola", 2, "--jobs takes a number from 1 to 1024, not '0'"},
    {"too many jobs", {"-j", "1025"}, "hola", 2, "--jobs takes a number from 1 to 1024, not '1025'"},
    {"jobs not a number", {"--jobs=2x"}, "hola", 2, "--jobs takes a number from 1 to 1024, not '2x'"},
    {"negative jobs", {"-j-1"}, "hola", 2, "--jobs takes a number from 1 to 1024, not '-1'"},
};

class FailureTest : public BatchCommandTest, public ::testing::WithParamInterface<FailureRow> {
 protected:
  // Replaces the first "{dir}" only, 5 being its length, so a row may use it once in an argument
  // or message. A text without it comes back unchanged.
  std::string InFolder(std::string text) const {
    if (const auto at = text.find("{dir}"); at != std::string::npos) text.replace(at, 5, dir_.string());
    return text;
  }
};

TEST_P(FailureTest, SaysWhyAndWritesNothing) {
  const FailureRow& c = GetParam();
  std::vector<std::string> arguments;
  for (const std::string& argument : c.arguments) arguments.push_back(InFolder(argument));
  EXPECT_EQ(Run(arguments, c.input), c.status);
  EXPECT_NE(err_.str().find(InFolder(c.message)), std::string::npos) << err_.str();
  // Standard output must stay empty on a failure: a script that reads it would otherwise take a
  // fragment for a translation.
  EXPECT_EQ(out_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(BatchCommandTest, FailureTest, ::testing::ValuesIn(kFailureRows), test::ByName());

TEST_F(BatchCommandTest, HelpAndVersion) {
  for (const char* help : {"--help", "-h"}) {
    EXPECT_EQ(Run({help}), 0);
    // Only these fragments are required; the wording around them can change without failing the
    // test.
    for (const char* part :
         {"Usage:", "--index=FILE", "--direction", "--stats", "--version", "--keep-punctuation", "--jobs", "UTF-8",
          "Windows-1252", "lone LF", "empty text", "parallel --pipe", "libparlavo", "Python module", "Exit status"})
      EXPECT_NE(out_.str().find(part), std::string::npos) << part;
  }
  for (const char* version : {"--version", "-V"}) {
    EXPECT_EQ(Run({version}), 0);
    // Compared whole, so a change of version number has to be made here as well.
    EXPECT_EQ(out_.str(), "parlavo-translate 1.0.0\n");
  }
}

TEST_F(BatchCommandTest, OptionsTakeEveryUsualForm) {
  Write(dir_ / "-dash.txt", "hola");
  const std::string text = (dir_ / "-dash.txt").string();
  // The forms cover a long option with its value apart or after "=", a short one with its value
  // apart or attached, options before and after one another, "--" to end them, and "-" for
  // standard input. The file and standard input both hold "hola", so one expected answer serves
  // for the whole list.
  const std::vector<std::vector<std::string>> forms = {
      {"--index", index_, text},
      {"--index=" + index_, text},
      {"-i", index_, text},
      {"-i" + index_, text},
      {"-s", "-i", index_, "--direction=es-en", text},
      {"-d", "es-en", "--index", index_, "--", text},
      {"--index", index_, "-"},
  };
  for (const auto& arguments : forms) {
    EXPECT_EQ(Run(arguments, "hola"), 0) << arguments.front() << " " << err_.str();
    EXPECT_EQ(out_.str(), "hello") << arguments.front();
  }
}

// Standard input is a stream: its line ends follow its first line break.
// A named file is read whole first: its line ends are LF only when all are.
struct FilterRow {
  const char* name;
  std::string input, from_stream, from_file;
};

// The two columns differ only for "hola\nmundo\r\nhola". As a stream its first line break is LF,
// so each break goes out as LF; as a file it holds a CR LF, so not all are LF and each goes out as
// CR LF. With CR LF or a lone CR first, both routes give CR LF. A text without a break at its end
// gets none.
const FilterRow kFilterRows[] = {
    {"empty text passes through", "", "", ""},
    {"LF lines stay LF, the last one kept", "hola\nmundo\n", "hello\nworld\n", "hello\nworld\n"},
    {"CR LF lines stay CR LF, no line break added", "hola\r\nmundo", "hello\r\nworld", "hello\r\nworld"},
    {"spaces at a line's end are kept, none added", "hola  \nmundo ", "hello  \nworld ", "hello  \nworld "},
    {"mixed line ends, CR LF first", "hola\r\nmundo\nhola", "hello\r\nworld\r\nhello", "hello\r\nworld\r\nhello"},
    {"mixed line ends, LF first", "hola\nmundo\r\nhola", "hello\nworld\nhello", "hello\r\nworld\r\nhello"},
    {"a lone CR first", "hola\rmundo\n", "hello\r\nworld\r\n", "hello\r\nworld\r\n"},
};

class FilterTest : public BatchCommandTest, public ::testing::WithParamInterface<FilterRow> {};

TEST_P(FilterTest, OutputEndsAsTheInputEnds) {
  const FilterRow& c = GetParam();
  // No text is named here, which means standard input just as "-" does.
  EXPECT_EQ(Run({"--index", index_}, c.input), 0) << err_.str();
  EXPECT_EQ(out_.str(), c.from_stream) << "from standard input";
  Write(dir_ / "text", c.input);
  EXPECT_EQ(Run({"--index", index_, (dir_ / "text").string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(), c.from_file) << "from a named file";
}

INSTANTIATE_TEST_SUITE_P(BatchCommandTest, FilterTest, ::testing::ValuesIn(kFilterRows), test::ByName());

// A stream's encoding is chosen on its first megabyte that holds a byte
// above 127; before it, the text is ASCII, the same in both, and a
// translation that needs UTF-8 waits one megabyte for it. A named file is
// read whole first and decides on all of it. Bytes and status are the same
// on every job count.
struct StreamEncodingRow {
  // Where the stream fails, stream_end is left empty and not checked; the error message is checked
  // instead. The file's end is checked on every row, since the whole file can be read in one
  // encoding or the other.
  const char* name;
  std::vector<std::string> extra;
  std::string before, after;  // around megabytes of ASCII
  std::size_t megabytes;
  int stream_status;
  std::string stream_end, file_end;
};

// In the third row "é" in UTF-8 settles the first block, so the later byte E9 is a fault in the
// stream; the file, seen whole, is taken as Windows-1252. In the last two rows "song" becomes
// "canción", which already needs an encoding while the input is still ASCII. The choice waits one
// block: E9 in the second block still makes it Windows-1252, but after two blocks of ASCII UTF-8
// has been settled and E9 comes too late.
const StreamEncodingRow kStreamEncodingRows[] = {
    {"UTF-8 after an ASCII piece", {}, "", "caf\xC3\xA9\n", 1, 0, "caf\xC3\xA9\n", "caf\xC3\xA9\n"},
    {"Windows-1252 after an ASCII piece", {}, "", "caf\xE9\n", 1, 0, "caf\xE9\n", "caf\xE9\n"},
    {"Windows-1252 after a UTF-8 piece", {}, "caf\xC3\xA9 ", "caf\xE9", 1, 1, "", "caf\xE9"},
    {"Windows-1252 a piece after a translation that needs UTF-8",
     {"--direction", "en-es"},
     "song ",
     "caf\xE9",
     1,
     0,
     "caf\xE9",
     "caf\xE9"},
    {"Windows-1252 two pieces after a translation that needs UTF-8",
     {"--direction", "en-es"},
     "song ",
     "caf\xE9",
     2,
     1,
     "",
     "caf\xE9"},
};

class StreamEncodingTest : public BatchCommandTest, public ::testing::WithParamInterface<StreamEncodingRow> {};

TEST_P(StreamEncodingTest, IsChosenOnTheFirstPieceBeyondAscii) {
  const StreamEncodingRow& c = GetParam();
  std::string text = c.before;
  // The encoding is chosen by blocks of a stream, larger than the pieces it is read in.
  const std::size_t block = RunSizes{}.block;
  while (text.size() < c.megabytes * block) text += "hola mundo\n";
  // The offset, counted from 0, of the byte after the three letters of "caf". It is used only for
  // the rows whose stream fails, and both of those end in "caf\xE9".
  const std::size_t contradiction = text.size() + 3;
  text += c.after;
  std::string first;
  for (const char* jobs : {"1", "2", "8"}) {
    std::vector<std::string> arguments = {"--index", index_, "--jobs", jobs};
    arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(Run(arguments, text), c.stream_status) << jobs << " jobs: " << err_.str();
    if (c.stream_status == 0) {
      EXPECT_TRUE(out_.str().ends_with(c.stream_end)) << out_.str().substr(out_.str().size() - 20);
    } else {
      EXPECT_NE(err_.str().find("not UTF-8 at byte " + std::to_string(contradiction)), std::string::npos) << err_.str();
      // The fault comes after the first block, whose translation must already have been written by
      // then: a stream does not hold back its output until the end.
      EXPECT_GT(out_.str().size(), block / 2) << "the first block is out before the contradiction";
    }
    // The run on one job comes first and sets the bytes for the other job counts, failing streams
    // included. A fault must therefore cut the output at the same place however many threads share
    // the work.
    if (first.empty()) first = out_.str();
    EXPECT_TRUE(out_.str() == first) << "the same bytes on " << jobs << " jobs";

    Write(dir_ / "text", text);
    // The same bytes as a named file: read whole before the encoding is chosen, it has to succeed
    // on each row, even where the stream did not.
    arguments.push_back((dir_ / "text").string());
    EXPECT_EQ(Run(arguments), 0) << err_.str();
    EXPECT_TRUE(out_.str().ends_with(c.file_end)) << out_.str().substr(out_.str().size() - 20);
  }
}

INSTANTIATE_TEST_SUITE_P(BatchCommandTest, StreamEncodingTest, ::testing::ValuesIn(kStreamEncodingRows),
                         test::ByName());

// parlavo-translate f >> f, or < f >> f, would read its own translation
// until the disk is full.
TEST_F(BatchCommandTest, RefusesToWriteIntoTheTextItTranslates) {
  const std::filesystem::path text = dir_ / "text";
  Write(text, "hola\n");
  // Opened only to learn the file's identity, and closed before the check below, so that a failure
  // there does not leave the descriptor open.
  const int descriptor = ::open(text.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  const auto same = FileIdentity::Of(descriptor);
  ::close(descriptor);
  ASSERT_TRUE(same);
  // The same file is given as standard input and as standard output. Naming the path tests the
  // output against the named file; "-" tests it against standard input.
  for (const std::string& input : {text.string(), std::string("-")}) {
    std::istringstream in("hola\n");
    out_.str("");
    err_.str("");
    EXPECT_EQ(RunBatchCommand({"--index", index_, input}, in, out_, err_, {}, {}, StandardFiles{same, same}), 1);
    EXPECT_NE(err_.str().find("would be written into the text it translates"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
  }
  std::istringstream in("hola\n");
  // Standard output is still that file, but the text comes from elsewhere, so there is no loop to
  // refuse and the run must succeed.
  EXPECT_EQ(RunBatchCommand({"--index", index_}, in, out_, err_, {}, {}, StandardFiles{std::nullopt, same}), 0)
      << "another text into that file";
}

TEST_F(BatchCommandTest, BehavesAsAFilterAlso) {
  // An empty text is no error: the status is 0 and the statistics are still written, with no word
  // counted.
  EXPECT_EQ(Run({"--index", index_, "--stats"}, ""), 0);
  EXPECT_NE(err_.str().find("Word count: 0\n"), std::string::npos) << err_.str();
}

// Standard input is translated as it comes; a named file is read whole
// first, through the same descriptor. Either way, on one thread or more,
// the translation is the whole text's, cut nowhere by the pieces it is read
// in nor by the parts the threads take.
TEST_F(BatchCommandTest, TranslatesTextsOfManyPiecesByBothRoutes) {
  std::string text, expected;
  // Stops just past two pieces and a third, so the text needs three reads and the last one is not
  // full. Joins between pieces fall inside the text, where a word, or the two bytes of "ó", could
  // be cut.
  while (text.size() <= 2 * TextInput::kPiece + TextInput::kPiece / 3) {
    text += "hola mundo canci\xC3\xB3n\n";
    expected += "hello world song\n";
  }
  Write(dir_ / "large.txt", text);
  for (const char* jobs : {"1", "3"})
    for (const std::string& input : {std::string("-"), (dir_ / "large.txt").string()}) {
      ASSERT_EQ(Run({"--index", index_, "--stats", "--jobs", jobs, input}, text), 0) << input << err_.str();
      // Compared with EXPECT_TRUE and not EXPECT_EQ, so that a failure prints the two sizes and
      // not both texts in full.
      EXPECT_TRUE(out_.str() == expected) << input << ": " << out_.str().size() << " bytes, not " << expected.size();
      // A line is 20 bytes, with "ó" taking two, and holds three words, so size / 20 * 3 gives the
      // words of the lines. The count expected is one more; "hola xyz mundo", with no line break
      // at its end, counts exactly 3.
      EXPECT_NE(err_.str().find("Word count: " + std::to_string(3 * (text.size() / 20) + 1)), std::string::npos)
          << err_.str();
    }
}

// The phrase table beside the dictionary is used unless --no-phrases; one
// named that cannot be read is an error, not a silent word-by-word run.
TEST_F(BatchCommandTest, TakesPhrasesWholeFromTheTableBesideTheDictionary) {
  // "amigo" is in no line of the dictionary, so it can only disappear as part of the phrase. That
  // tells a phrase taken whole from three words translated one by one.
  Write(dir_ / "phrases", "hello world:hola mundo amigo\r\nsong of songs:canci\xF3n de canciones\r\n");
  // The first three words match the phrase although a comma follows; the last two are too short
  // for it and go word by word. Both give "hello world". An accuracy of 100% shows that a phrase's
  // words count as found, "amigo" among them.
  ASSERT_EQ(Run({"--index", index_, "--stats"}, "Hola mundo amigo, hola mundo\n"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Hello world hello world\n");
  EXPECT_NE(err_.str().find("Phrases: " + (dir_ / "phrases").string() + "\n"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("Accuracy: 100%"), std::string::npos) << err_.str();
  // An accent the phrase does not write, as a word's: "hóla" is "hola" where no line writes it so.
  ASSERT_EQ(Run({"--index", index_}, "H\xC3\xB3la mundo amigo\n"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Hello world\n");
  // Without the table "amigo" is an unknown word and stays in the translation.
  ASSERT_EQ(Run({"--index", index_, "--no-phrases"}, "Hola mundo amigo\n"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Hello world amigo\n");
  ASSERT_EQ(Run({"--index", index_, "--direction", "en-es"}, "Song of songs\n"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Canci\xC3\xB3n de canciones\n");  // an ASCII stream's translation is UTF-8
  EXPECT_EQ(Run({"--index", index_, "--phrases", (dir_ / "none").string()}, "hola\n"), 1);
  EXPECT_NE(err_.str().find("Cannot load the phrases"), std::string::npos) << err_.str();
}

// The word classes beside the dictionary (or named) put a noun's adjective
// in the other language's order and make it agree; --no-phrases keeps them,
// --no-word-classes and --word-by-word keep each word in its place.
TEST_F(BatchCommandTest, OrdersNounsAndAdjectivesUnlessWordByWord) {
  // "the" has two lines, and the first, "el", is what a run without word classes takes. Neither
  // "las" nor "blancas" is in the dictionary, so they can come only from making the article and
  // the adjective agree with "casas".
  Write(index_, test::Cp1252("white:blanca\r\nhouse:casa\r\nhouses:casas\r\nthe:el\r\nthe:la\r\n"));
  const std::string classes = "es casa n f sg\nes casas n f pl\nes blanca adj\nen white adj\nen house n\nen houses n\n";
  Write(dir_ / "word-classes", classes);
  std::filesystem::create_directory(dir_ / "other");
  Write(dir_ / "other" / "classes", classes);
  const std::string named = (dir_ / "other" / "classes").string();
  // With the classes, "the white houses" gives "las casas blancas"; without them each word keeps
  // its place and its dictionary form, "el blanca casas". Only the last two rows set beside to
  // false, and they differ in whether --word-classes names another file.
  const struct {
    const char* name;
    std::vector<std::string> options;
    std::string text, expected;
    bool beside = true;  // the word classes beside the dictionary
  } rows[] = {
      {"es-en", {}, "La casa blanca.\n", "The white house\n"},
      {"en-es", {"-d", "en-es"}, "the white houses\n", "las casas blancas\n"},
      {"no phrases keeps them", {"-d", "en-es", "--no-phrases"}, "the white houses\n", "las casas blancas\n"},
      {"no word classes", {"-d", "en-es", "--no-word-classes"}, "the white houses\n", "el blanca casas\n"},
      {"word by word", {"--word-by-word"}, "La casa blanca.\n", "The house white\n"},
      {"plain word by word",
       {"-d", "en-es", "--word-by-word", "--no-phrases"},
       "the white houses\n",
       "el blanca casas\n"},
      {"named", {"-d", "en-es", "--word-classes", named}, "the white houses\n", "las casas blancas\n", false},
      {"none beside", {"-d", "en-es"}, "the white houses\n", "el blanca casas\n", false},
  };
  for (const auto& row : rows) {
    // Written again for each row, since the one before may have emptied it. An empty file holds no
    // class, so a row that sets beside to false orders nothing unless it names a file of its own.
    Write(dir_ / "word-classes", row.beside ? classes : "");
    std::vector<std::string> arguments = {"--index", index_};
    arguments.insert(arguments.end(), row.options.begin(), row.options.end());
    ASSERT_EQ(Run(arguments, row.text), 0) << row.name << ": " << err_.str();
    EXPECT_EQ(out_.str(), row.expected) << row.name;
  }
}

// Word classes named that cannot be read fail as phrases do, with the file's
// name and why; --no-word-classes reads none, not even a broken one beside.
TEST_F(BatchCommandTest, WordClassesNamedThatCannotBeReadFail) {
  // The lone byte E1 before the line break is not valid UTF-8, though the line above it is good:
  // one such byte refuses the whole file.
  Write(dir_ / "latin", "es casa n f sg\nes blanca adj \xE1\n");
  const struct {
    const char* name;
    std::string file, message;
  } rows[] = {
      {"missing", (dir_ / "missing").string(),
       "Cannot load the word classes: Cannot read \"" + (dir_ / "missing").string() +
           "\": No such file or directory. (--no-word-classes translates without them)\n"},
      {"not UTF-8", (dir_ / "latin").string(),
       "Cannot load the word classes: \"" + (dir_ / "latin").string() +
           "\" is not UTF-8 text. (--no-word-classes translates without them)\n"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Run({"--index", index_, "--word-classes", row.file}, "hola\n"), 1) << row.name;
    // The whole error output is compared, so neither a second message nor any other note may
    // appear beside the reason.
    EXPECT_EQ(err_.str(), row.message) << row.name;
    EXPECT_EQ(out_.str(), "") << row.name;
  }
  // A folder in the place of the file fails a run that reads it. Success here therefore shows that
  // the option keeps the file from being opened, not merely from being used.
  std::filesystem::create_directory(dir_ / "word-classes");
  ASSERT_EQ(Run({"--index", index_, "--no-word-classes"}, "hola\n"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "hello\n");
}

// The word forms beside the word classes give a Spanish verb its English
// subject and person; --no-word-forms reads none (not even a broken one
// beside) and leaves the verb as the dictionary gives it; one named that
// cannot be read fails the run.
TEST_F(BatchCommandTest, TheWordFormsGiveTheVerbItsPersonUnlessNone) {
  Write(index_, test::Cp1252("live:vivo\r\nhere:aqu\xC3\xAD\r\n"));
  Write(dir_ / "word-classes", "es vivo v\n");
  // Each "p" line is a pattern that the words below refer to by number, from 0. Its entries fit a
  // count of letters to cut and an ending to add: "v.pri.p1.sg:2:o" takes "ir" off "vivir" and
  // adds "o", which gives "vivo", the first person. That person is where the "I" of the
  // translation comes from, as the text has no subject.
  const std::string forms =
      "parlavo word forms 1\np v.inf:0: v.pri.p1.sg:2:o\n"
      "p v.ger:1:ing v.inf:0: v.past:0:d v.pp:0:d v.pres:0: v.pri.p3.sg:0:s\nes vivir 0\nen live 1\n";
  Write(dir_ / "word-forms", forms);
  const std::string text = "Vivo aqu\xED.\n";  // Windows-1252
  ASSERT_EQ(Run({"--index", index_}, text), 0) << err_.str();
  EXPECT_EQ(out_.str(), "I live here\n");
  ASSERT_EQ(Run({"--index", index_, "--no-word-forms"}, text), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Live here\n");

  std::filesystem::remove(dir_ / "word-forms");
  std::filesystem::create_directory(dir_ / "word-forms");  // not a file: read, it would fail the run
  ASSERT_EQ(Run({"--index", index_, "--no-word-forms"}, text), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Live here\n");
  Write(dir_ / "named-forms", forms);
  // The folder still stands beside the dictionary, so this passes only if the named file takes its
  // place and the one beside is not read as well.
  ASSERT_EQ(Run({"--index", index_, "--word-forms", (dir_ / "named-forms").string()}, text), 0) << err_.str();
  EXPECT_EQ(out_.str(), "I live here\n");
  EXPECT_EQ(Run({"--index", index_, "--word-forms", (dir_ / "missing").string()}, text), 1);
  // Finding the text at position 0 means that the error output begins with it; what follows, the
  // reason and the hint, is left open.
  EXPECT_EQ(err_.str().rfind("Cannot load the word forms: Cannot read \"" + (dir_ / "missing").string() + "\"", 0), 0u)
      << err_.str();
}

// The word senses beside the word classes give a word the sense its
// sentence needs; --no-word-senses reads none (not even a broken one beside)
// and leaves the dictionary's first line; one named that cannot be read
// fails the run.
TEST_F(BatchCommandTest, TheWordSensesGiveTheSentencesSenseUnlessNone) {
  // Both "carne" and "metro" have two lines here, and the first of each, "flesh" and "meter", is
  // what a run without senses gives.
  Write(index_, "flesh:carne\r\nmeat:carne\r\nmeter:metro\r\nsubway:metro\r\na:un\r\n");
  Write(dir_ / "word-classes", "es carne n f sg\n");
  // The sense marked "*" is the one taken where no other fits, and "<un" asks for "un" before the
  // word. So "Carne" gives "Meat" and "Metro" alone gives "Subway", but "Un metro" gives "A
  // meter". The text has "metro" both ways, to show that the choice is made at each place and not
  // once for the text.
  const std::string senses =
      "parlavo word senses 1\nes-en carne flesh/flesh\nes-en carne meat/meats *\n"
      "es-en metro meter/meters <un\nes-en metro subway/subways *\n";
  Write(dir_ / "word-senses", senses);
  const std::string text = "Carne. Metro. Un metro.\n";
  ASSERT_EQ(Run({"--index", index_}, text), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Meat Subway A meter\n");
  ASSERT_EQ(Run({"--index", index_, "--no-word-senses"}, text), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Flesh Meter A meter\n");

  std::filesystem::remove(dir_ / "word-senses");
  std::filesystem::create_directory(dir_ / "word-senses");  // not a file: read, it would fail the run
  ASSERT_EQ(Run({"--index", index_, "--no-word-senses"}, text), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Flesh Meter A meter\n");
  Write(dir_ / "named-senses", senses);
  // As with the word forms, the folder left beside the dictionary would fail the run if it were
  // read too.
  ASSERT_EQ(Run({"--index", index_, "--word-senses", (dir_ / "named-senses").string()}, text), 0) << err_.str();
  EXPECT_EQ(out_.str(), "Meat Subway A meter\n");
  EXPECT_EQ(Run({"--index", index_, "--word-senses", (dir_ / "missing").string()}, text), 1);
  EXPECT_EQ(err_.str().rfind("Cannot load the word senses: Cannot read \"" + (dir_ / "missing").string() + "\"", 0), 0u)
      << err_.str();
}

// A phrase beyond Windows-1252 in a Windows-1252 translation: written as
// "?", every other byte kept, and noted with the count and the first line,
// as a file or a stream, on one thread or more.
struct UnwritableRow {
  // The note is the text after the program's name, with its line break; an empty one means that
  // nothing at all may be written to standard error.
  const char* name;
  std::string text, translation, note;
};

const UnwritableRow kUnwritableRows[] = {
    {"one on the first line", "good morning, se\xF1or\n",
     "buenos d\xED"
     "as ? se\xF1or\n",
     "note: 1 character of the translation has no byte in Windows-1252, the text's encoding: it was written as \"?\" "
     "(on line 1); a UTF-8 text keeps it\n"},
    {"two from the third line", "se\xF1or\r\n\r\nhello good morning\r\ngood morning\r\n",
     "se\xF1or\r\n\r\nhola buenos d\xED"
     "as ?\r\nbuenos d\xED"
     "as ?\r\n",
     "note: 2 characters of the translation have no byte in Windows-1252, the text's encoding: each was written as "
     "\"?\" (the first on line 3); a UTF-8 text keeps them\n"},
    {"a UTF-8 text keeps it", "good morning, se\xC3\xB1or\n",
     "buenos d\xC3\xAD"
     "as \xE2\x86\x92 se\xC3\xB1or\n",
     ""},
};

class UnwritableTest : public BatchCommandTest, public ::testing::WithParamInterface<UnwritableRow> {};

TEST_P(UnwritableTest, IsWrittenAsAQuestionMarkAndNoted) {
  const UnwritableRow& c = GetParam();
  Write(dir_ / "phrases",
        "good morning:buenos d\xC3\xAD"
        "as \xE2\x86\x92\n");
  Write(dir_ / "text", c.text);
  for (const char* jobs : {"1", "4"})
    for (const std::string& input : {std::string("-"), (dir_ / "text").string()}) {
      ASSERT_EQ(Run({"--index", index_, "--direction", "en-es", "--jobs", jobs, input}, c.text), 0) << err_.str();
      EXPECT_EQ(out_.str(), c.translation) << input << " on " << jobs;
      // Run on one job and on four, by both routes: the count and the first line must not depend
      // on how the text was divided among threads.
      EXPECT_EQ(err_.str(), c.note.empty() ? "" : "parlavo-translate: " + c.note) << input << " on " << jobs;
    }
}

INSTANTIATE_TEST_SUITE_P(BatchCommandTest, UnwritableTest, ::testing::ValuesIn(kUnwritableRows), test::ByName());

// The store holds Windows-1252: a UTF-8 dictionary's letters beyond it are
// "?", and the load says how many lines lost some, and the first.
TEST_F(BatchCommandTest, SaysWhichLinesOfAUtf8DictionaryLostLetters) {
  const struct {
    const char* name;
    std::string index, translation, note;
  } rows[] = {
      {"beyond", "good:dobry\nhello:cze\xC5\x9B\xC4\x87\nworld:\xC5\x9Bwiat\n", "cze?? dobry ?wiat\n",
       "parlavo-translate: note: 2 lines of the dictionary \"{index}\" hold characters beyond Windows-1252, which it "
       "keeps as \"?\": their words are not found as written (the first is line 2)\n"},
      {"within", "good:bueno\nhello:hol\xC3\xA1\nworld:mundo\n", "hol\xC3\xA1 bueno mundo\n", ""},
  };
  for (const auto& row : rows) {
    Write(index_, row.index);
    // Lost letters are worth a note but do not fail the run, so the status is 0 for both rows.
    ASSERT_EQ(Run({"--index", index_, "--direction", "en-es"}, "hello good world\n"), 0) << err_.str();
    EXPECT_EQ(out_.str(), row.translation) << row.name;
    std::string note = row.note;
    // 7 is the length of "{index}", put in here because the folder's path is known only at run
    // time.
    if (const auto at = note.find("{index}"); at != std::string::npos) note.replace(at, 7, index_);
    EXPECT_EQ(err_.str(), note) << row.name;
  }
}

// Each of the files the dictionary comes with fails alike where something
// else stands in its place: named, with the reason, and nothing written; a
// FIFO is refused, never waited for.
struct UnreadableRow {
  const char* name;
  const char* file;
  test::Unreadable kind;
  const char* message;  // after the folder
};

// The word classes go through six kinds of obstacle, while the phrases and the dictionary are
// tried with a FIFO. The message names the step that failed, then the file, then the reason, which
// is the system's own where opening fails and the command's where the thing opened is of the wrong
// kind, size or encoding.
const UnreadableRow kUnreadableRows[] = {
    {"word classes in a folder", "word-classes", test::Unreadable::Folder,
     "Cannot load the word classes: Cannot read \"{dir}/word-classes\": Is a directory."},
    {"word classes over 16 MB", "word-classes", test::Unreadable::Huge,
     "Cannot load the word classes: \"{dir}/word-classes\" is larger than 16 MB"},
    {"word classes from a device", "word-classes", test::Unreadable::Device,
     "Cannot load the word classes: Cannot read \"{dir}/word-classes\": it is a device, not a regular file."},
    {"word classes behind a dangling link", "word-classes", test::Unreadable::DanglingLink,
     "Cannot load the word classes: Cannot read \"{dir}/word-classes\": No such file or directory."},
    {"word classes not in UTF-8", "word-classes", test::Unreadable::NotUtf8,
     "Cannot load the word classes: \"{dir}/word-classes\" is not UTF-8 text."},
    {"word classes in a FIFO", "word-classes", test::Unreadable::Fifo,
     "Cannot load the word classes: Cannot read \"{dir}/word-classes\": it is a FIFO, not a regular file."},
    {"phrases in a FIFO", "phrases", test::Unreadable::Fifo,
     "Cannot load the phrases: Cannot read \"{dir}/phrases\": it is a FIFO, not a regular file."},
    {"a dictionary in a FIFO", "index", test::Unreadable::Fifo,
     "Cannot load the dictionary: Cannot read \"{dir}/index\": it is a FIFO, not a regular file."},
};

class UnreadableTest : public BatchCommandTest, public ::testing::WithParamInterface<UnreadableRow> {};

TEST_P(UnreadableTest, FailsWithTheFilesNameAndWhy) {
  const UnreadableRow& c = GetParam();
  // Good files are written first and then one of them is replaced, so that only the planted one
  // can be the cause of the failure. No option names the phrases or the classes: they are read
  // because they stand beside the dictionary.
  Write(dir_ / "phrases", "hello world:hola mundo\n");
  Write(dir_ / "word-classes", "es casa n f sg\n");
  test::PlantUnreadable(dir_ / c.file, c.kind);
  EXPECT_EQ(Run({"--index", index_}, "hola mundo\n"), 1);
  std::string message = c.message;
  // Every row's message holds "{dir}". A new one without it would make find return npos, and
  // replace would then throw.
  message.replace(message.find("{dir}"), 5, dir_.string());
  EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(BatchCommandTest, UnreadableTest, ::testing::ValuesIn(kUnreadableRows), test::ByName());

TEST_F(BatchCommandTest, StatsNameTheDictionaryInItsPlainForm) {
  // The folder has to exist, since the system follows "bin/.." through the real directory when it
  // opens the file. The statistics must still show the path without "bin", ".." or ".".
  std::filesystem::create_directory(dir_ / "bin");
  ASSERT_EQ(Run({"--index", (dir_ / "bin" / ".." / "." / "index").string(), "--stats"}, "hola"), 0);
  EXPECT_NE(err_.str().find("Dictionary: " + (dir_ / "index").string() + "\n"), std::string::npos) << err_.str();
}

struct SelfTranslationRow {
  const char* name;
  std::string text;
};

// The rows gather what a translation could easily disturb: blank lines at the end, runs of spaces,
// tabs at both ends of a line, hyphens inside words, and a text that ends without a line break.
// The third is in Windows-1252, so the bytes must also survive decoding and encoding.
const SelfTranslationRow kSelfTranslationRows[] = {
    {"utf-8 lines with the marks punctuation keeps", "Hola, mundo.\n\n\xC2\xBFLa casa blanca? \xC2\xA1S\xC3\xAD!\n"},
    {"cr lf lines and blank lines at the end", "la casa y la casa grande\r\n\r\nhola\r\n\r\n\r\n"},
    {"windows-1252 with quotes and brackets", "\xBFLa casa? \xA1S\xED! (grande); \xABhola\xBB: \"mundo\""},
    {"runs of spaces, hyphens and dots", "  hola  mundo\nla casa-blanca, hola...\n"},
    {"tabs between words and at a line's ends", "\thola\tmundo\t\tla casa\t\n\tgrande\n"},
};

class SelfTranslationTest : public BatchCommandTest, public ::testing::WithParamInterface<SelfTranslationRow> {};

// With every word its own translation, each in its place and every mark
// kept, a text comes back byte for byte, as the documents do.
TEST_P(SelfTranslationTest, IsByteIdentical) {
  // Words that occur with a capital have a line of their own, "La" beside "la" and "Hola" beside
  // "hola". A text added to the rows needs its words here too, so that each still has itself as
  // its translation.
  Write(index_, test::Cp1252("La:La\r\nla:la\r\ncasa:casa\r\nblanca:blanca\r\nHola:Hola\r\nhola:hola\r\n"
                             "mundo:mundo\r\nS\u00ed:S\u00ed\r\ngrande:grande\r\ny:y\r\n"));
  Write(dir_ / "same.txt", GetParam().text);
  // These options turn off what could change the text: phrases that replace several words, the
  // reordering and agreement that word classes bring, and the removal of punctuation, which
  // without --keep-punctuation leaves brackets but drops commas and question marks.
  ASSERT_EQ(Run({"--index", index_, "--no-phrases", "--word-by-word", "--keep-punctuation", "--no-word-classes",
                 (dir_ / "same.txt").string()}),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(BatchCommandTest, SelfTranslationTest, ::testing::ValuesIn(kSelfTranslationRows),
                         test::ByName());

}  // namespace
}  // namespace parlavo
