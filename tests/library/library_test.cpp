// libparlavo through its one public header, as another program uses it: the
// batch command's translation and statistics, from memory, on any number of
// threads; failures thrown with their reasons.
#include <gtest/gtest.h>
#include <parlavo/parlavo.h>
#include <sched.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "batch/batch_command.h"
#include "documents/zip_fixture.h"
#include "test_rows.h"
#include "test_support.h"

namespace {

using parlavo::api::Dictionary;
using parlavo::api::Direction;

// A load that neither reads nor writes the cache of images.
parlavo::api::LoadOptions Uncached(const std::string& phrases, bool no_phrases) {
  // Empty phrases with no_phrases false leaves the search beside the dictionary on, so a test only
  // has to write a file named "phrases" next to index_.
  return parlavo::api::LoadOptions().SetPhrases(phrases).SetNoPhrases(no_phrases).SetCacheFolder("-");
}

// Each test gets its own folder and a fresh dictionary of four pairs. Tests that need other pairs
// write over index_ or make a second dictionary, so the counts of 4 checked below hold only for
// this one.
class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    index_ = (folder_.path() / "index").string();
    // English comes before the colon and Spanish after it. The last pair has two Spanish words, so
    // a lookup word by word finds neither "sin" nor "embargo"; the phrase test relies on that.
    Write(index_, parlavo::test::Cp1252("hello:hola\r\nsong:canción\r\nworld:mundo\r\nhowever:sin embargo\r\n"));
  }
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode keeps CR LF and single high bytes as given. The unnamed stream closes at the end
    // of this statement, so the bytes are in the file before a load reads it; a file already there
    // is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // What parlavo-translate writes for the same text in a file.
  std::string BatchCommand(const std::string& text, const std::vector<std::string>& options) {
    // The name has no extension, so a document's format must come from the options. Each call
    // writes over the text of the call before.
    const std::string file = (folder_.path() / "text").string();
    Write(file, text);
    std::vector<std::string> arguments = {"--index", index_, "--no-phrases"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(file);
    std::istringstream in;
    std::ostringstream out, err;
    // A failed run is reported with its error text but does not end the test; the output so far is
    // still returned and compared.
    EXPECT_EQ(parlavo::RunBatchCommand(arguments, in, out, err), 0) << err.str();
    return out.str();
  }

  parlavo::test::TemporaryFolder folder_;
  std::string index_;
};

struct TextRow {
  const char* name;
  std::string text;
};

// The rows hold no expected output: the batch command's answer for the same bytes is the measure,
// for the line ends and encoding as well as the words.
const TextRow kTextRows[] = {
    {"UTF-8 with LF", "Hola, canción.\nmundo\n"},
    {"UTF-8 with CR LF and no end", "hola\r\ncanción mundo"},
    {"Windows-1252", "canci\xF3n\r\nhola\r\n"},
    {"mixed line ends become CR LF", "hola\nmundo\r\n"},
    {"byte-order mark", "\xEF\xBB\xBFhola mundo"},
    {"empty", ""},
    {"many lines",
     [] {
       std::string text;
       for (int i = 0; i < 50000; ++i) text += i % 7 ? "hola mundo xyzzy\n" : "¿canción?\n";
       return text;
     }()},
};

class LibraryTextTest : public LibraryTest, public ::testing::WithParamInterface<TextRow> {};

TEST_P(LibraryTextTest, TranslatesAsTheBatchCommandDoesOnAnyNumberOfThreads) {
  const Dictionary dictionary(index_, Uncached("", true));
  for (const bool keep : {false, true}) {
    // Made once for each punctuation setting, outside the loop over jobs, so that every job count
    // is held to the same bytes.
    const std::string expected = BatchCommand(
        GetParam().text, keep ? std::vector<std::string>{"--keep-punctuation"} : std::vector<std::string>{});
    for (const unsigned jobs : {1u, 3u, 0u}) {
      const auto options = parlavo::api::Options().SetKeepPunctuation(keep).SetJobs(jobs);
      // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a failure, and the
      // longest row has hundreds of thousands of bytes.
      EXPECT_TRUE(dictionary.Translate(GetParam().text, options).text == expected) << jobs << " jobs";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Library, LibraryTextTest, ::testing::ValuesIn(kTextRows), parlavo::test::ByName());

TEST_F(LibraryTest, GivesTheStatisticsAndTakesPhrases) {
  const Dictionary plain(index_, Uncached("", true));
  const parlavo::api::Translation translation = plain.Translate("hola xyzzy sin embargo");
  // Only "hola" is found. The three other words come out as they went in and count as unknown, so
  // one word in four gives the accuracy of 25.
  EXPECT_EQ(translation.text, "hello xyzzy sin embargo");
  EXPECT_EQ(translation.statistics.WordCount(), 4u);
  EXPECT_EQ(translation.statistics.UnknownWords(), 3u);
  EXPECT_EQ(translation.statistics.Accuracy(), 25);
  EXPECT_EQ(translation.statistics.GuessedWords(), 0u);
  EXPECT_EQ(plain.Translate("canciones").statistics.GuessedWords(), 1u);  // by its beginning "cancion"

  // Written after plain was loaded and before with_phrases is: the file is looked for at load
  // time, so the order decides which of the two has phrases.
  Write(folder_.path() / "phrases", "however:sin embargo\r\n");
  const Dictionary with_phrases(index_, Uncached("", false));  // found beside the dictionary
  EXPECT_EQ(with_phrases.PhrasesPath(), (folder_.path() / "phrases").string());
  EXPECT_EQ(with_phrases.Translate("hola xyzzy sin embargo").text, "hello xyzzy however");
  const auto back = parlavo::api::Options().SetDirection(parlavo::api::DirectionNamed("en-es"));
  // The capital of "Hello" carries over to "Hola", though the dictionary holds only the
  // small-letter form.
  EXPECT_EQ(with_phrases.Translate("Hello world", back).text, "Hola mundo");
  // The phrase is not counted as a pair: the dictionary's own four remain the figure.
  EXPECT_EQ(with_phrases.PairCount(), 4u);
}

// The word classes are loaded apart from the phrases: no phrases keeps
// them, none or word by word keeps each word in its place, and a file of
// them may be named.
TEST_F(LibraryTest, TakesTheWordClassesApartFromThePhrases) {
  // The named file lies outside the dictionary's folder, so it cannot be taken for the one beside
  // the dictionary in the rows that expect none there.
  const std::filesystem::path folder = folder_.path() / "houses", other = folder_.path() / "classes";
  std::filesystem::create_directory(folder);
  const std::string index = (folder / "index").string();
  Write(index, "white:blanca\r\nhouse:casa\r\nhouses:casas\r\nthe:el\r\n");
  // With these classes "the white houses" becomes "las casas blancas": "casas" is a feminine
  // plural noun, so "el" turns into "las", and the adjective moves behind the noun and takes the
  // plural. Neither "las" nor "blancas" is in the dictionary.
  const std::string classes = "es casa n f sg\nes casas n f pl\nes blanca adj\nen white adj\nen houses n\n";
  Write(other, classes);
  // Gives a new value for each row, so one row's settings cannot reach another.
  const auto load = [] { return parlavo::api::LoadOptions().SetCacheFolder("-"); };
  const auto en_es = parlavo::api::Options().SetDirection(Direction::EnglishToSpanish);
  const struct {
    const char* name;
    bool beside;  // word classes beside the dictionary
    parlavo::api::LoadOptions options;
    // Set on each translation, not at load. That is why the "plain word by word" row still reports
    // the path of its classes while its words stay in place.
    bool word_by_word;
    std::string text, classes_path;
  } rows[] = {
      {"beside", true, load(), false, "las casas blancas", (folder / "word-classes").string()},
      {"no phrases keeps them", true, load().SetNoPhrases(true), false, "las casas blancas",
       (folder / "word-classes").string()},
      {"none", true, load().SetNoWordClasses(true), false, "el blanca casas", ""},
      {"plain word by word", true, load().SetNoPhrases(true), true, "el blanca casas",
       (folder / "word-classes").string()},
      {"named", false, load().SetWordClasses(other.string()), false, "las casas blancas", other.string()},
      {"none beside", false, load(), false, "el blanca casas", ""},
  };
  for (const auto& row : rows) {
    // Clears what an earlier row left, or the "named" and "none beside" rows would find classes
    // beside the dictionary. Removing a file that is not there is no error.
    std::filesystem::remove(folder / "word-classes");
    if (row.beside) Write(folder / "word-classes", classes);
    const Dictionary dictionary(index, row.options);
    EXPECT_EQ(
        dictionary.Translate("the white houses", parlavo::api::Options(en_es).SetWordByWord(row.word_by_word)).text,
        row.text)
        << row.name;
    EXPECT_EQ(dictionary.WordClassesPath(), row.classes_path) << row.name;
  }
  // A file that is named must exist, unlike one looked for beside the dictionary, whose absence
  // just leaves the path empty.
  const std::string missing = (folder_.path() / "missing").string();
  try {
    const Dictionary dictionary(index, load().SetWordClasses(missing));
    FAIL() << "loaded";
  } catch (const parlavo::api::Error& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot load the word classes: Cannot read \"" + missing + "\": No such file or directory.");
  }
}

// What a Windows-1252 translation cannot hold is "?", counted with its first
// line, the same on any number of threads over a text of several parts.
TEST_F(LibraryTest, CountsWhatAWindows1252TranslationCannotHold) {
  // The literal is split after \xAD because a hex escape runs on through every hex digit, and the
  // "a" of "as" is one. The arrow after it has no place in Windows-1252.
  Write(folder_.path() / "phrases",
        "good morning:buenos d\xC3\xAD"
        "as \xE2\x86\x92\n");
  const Dictionary dictionary(index_, Uncached("", false));
  std::string text, expected;
  for (int line = 1; line <= 80000; ++line) {
    // Two lines far apart, counted from 1: the total must add both up, and the first line must
    // stay 40001 whichever thread ends first.
    const bool phrase = line == 40001 || line == 70000;
    // The lone byte \xF1 is not valid UTF-8, so the text is read as Windows-1252 and its
    // translation is written in it too. That is what makes the arrow unwritable.
    text += phrase ? "good morning\r\n" : "se\xF1or hello\r\n";
    expected += phrase ? "buenos d\xED"
                         "as ?\r\n"
                       : "se\xF1or hola\r\n";
  }
  for (const unsigned jobs : {1u, 3u, 0u}) {
    const parlavo::api::Translation translation =
        dictionary.Translate(text, parlavo::api::Options().SetDirection(Direction::EnglishToSpanish).SetJobs(jobs));
    EXPECT_TRUE(translation.text == expected) << jobs << " jobs: " << translation.text.size() << " bytes";
    EXPECT_EQ(translation.statistics.UnwritableCharacters(), 2u) << jobs;
    EXPECT_EQ(translation.statistics.FirstUnwritableLine(), 40001u) << jobs;
  }
  // This text is plain ASCII, so its translation can be UTF-8 and the same phrase keeps its arrow.
  const auto utf8 =
      dictionary.Translate("good morning\n", parlavo::api::Options().SetDirection(Direction::EnglishToSpanish));
  EXPECT_EQ(utf8.text,
            "buenos d\xC3\xAD"
            "as \xE2\x86\x92\n");
  EXPECT_EQ(utf8.statistics.UnwritableCharacters(), 0u);
  // Lines count from 1, so 0 means that there is none.
  EXPECT_EQ(utf8.statistics.FirstUnwritableLine(), 0u);
}

// A UTF-8 dictionary's lines that lost letters are told, whether it was
// read from its file or from the image of it kept in the cache.
TEST_F(LibraryTest, SaysWhichLinesOfAUtf8DictionaryLostLetters) {
  std::string index = "good:dobry\nhello:cze\xC5\x9B\xC4\x87\n";
  // Fills the file past a megabyte, below which no image is kept, and puts the second lossy line
  // far from the first.
  for (int i = 0; index.size() < 1100000; ++i) index += "w" + std::to_string(i) + ":p" + std::to_string(i) + "\n";
  index += "world:\xC5\x9Bwiat\n";
  Write(index_, index);
  const std::string images = (folder_.path() / "images").string();
  // The first pass reads the file and leaves an image in the folder; the second finds that image.
  // The checks are the same, so the image must carry the lost-letter figures as well as the pairs.
  for (const char* load : {"from the file", "from its image"}) {
    const Dictionary dictionary(index_, parlavo::api::LoadOptions().SetNoPhrases(true).SetCacheFolder(images));
    EXPECT_EQ(dictionary.LostLetterLines(), 2u) << load;
    EXPECT_EQ(dictionary.FirstLostLetterLine(), 2u) << load;
    EXPECT_EQ(dictionary.Translate("p7 dobry").text, "w7 good") << load;
    // Without an image in the folder the second pass would read the file again and prove nothing
    // about images.
    EXPECT_FALSE(std::filesystem::is_empty(images)) << load;
  }
  Write(index_, "good:bueno\nhello:hol\xC3\xA1\n");
  const Dictionary within(index_, Uncached("", true));
  EXPECT_EQ(within.LostLetterLines(), 0u);
  EXPECT_EQ(within.FirstLostLetterLine(), 0u);
}

// Options are values: a copy changes apart from its original.
TEST(LibraryOptions, AreCopiedAsValues) {
  const auto original = parlavo::api::Options().SetJobs(3).SetKeepPunctuation(true);
  parlavo::api::Options copy = original;
  copy.SetJobs(1).SetDirection(Direction::EnglishToSpanish);
  EXPECT_EQ(original.Jobs(), 3u);
  // Never set on the original, so this is also the default direction.
  EXPECT_EQ(original.GetDirection(), Direction::SpanishToEnglish);
  EXPECT_TRUE(copy.KeepPunctuation());
  parlavo::api::LoadOptions load;
  // The default cache folder is an empty text, which is not the "-" that turns the cache off.
  EXPECT_TRUE(load.Phrases().empty() && !load.NoPhrases() && load.CacheFolder().empty());
  EXPECT_TRUE(load.WordClasses().empty() && !load.NoWordClasses());
  parlavo::api::LoadOptions named = load;
  named.SetWordClasses("classes").SetNoWordClasses(true);
  EXPECT_TRUE(load.WordClasses().empty() && !load.NoWordClasses());
  EXPECT_EQ(named.WordClasses(), "classes");
}

// Asked between megabytes of text: a long call can be stopped, here at its third piece.
TEST_F(LibraryTest, ATranslationStopsWhenAsked) {
  const Dictionary dictionary(index_, Uncached("", true));
  // 5 MiB of spaces: five pieces to ask between, and no word to look up.
  const std::string text(5 << 20, ' ');
  int asked = 0;
  // The counter is captured by reference, so setting it anew below starts the same options over.
  // Only the call that brings it to exactly 3 answers yes.
  const auto stop_at_third = parlavo::api::Options().SetStopWhen([&] { return ++asked == 3; });
  EXPECT_THROW(dictionary.Translate(text, stop_at_third), parlavo::api::Stopped);
  // Also shows that nothing is asked again once the answer was to stop.
  EXPECT_EQ(asked, 3);
  asked = -100;  // never three: the whole text, asked once a megabyte
  EXPECT_EQ(dictionary.Translate(text, stop_at_third).text.size(), text.size());
  // Five questions from -100 give -95: one for each megabyte and none beyond.
  EXPECT_EQ(asked, -95);
}

TEST_F(LibraryTest, ADictionaryMovedFromThrowsInsteadOfCrashing) {
  Dictionary dictionary(index_, Uncached("", true));
  const Dictionary taken = std::move(dictionary);
  EXPECT_EQ(taken.PairCount(), 4u);
  // The moved-from object has no dictionary left, so each call on it must report an error of the
  // library's own type.
  EXPECT_THROW(dictionary.PairCount(), parlavo::api::Error);  // NOLINT(bugprone-use-after-move)
  EXPECT_THROW(dictionary.Translate("hola"), parlavo::api::Error);
}

// One set of threads serves every call, whatever its jobs: a caller that
// varies them keeps no more threads than the cores it may run on, started
// once, and every job count gives the same translation.
TEST_F(LibraryTest, KeepsABoundedNumberOfThreadsWhateverItsJobs) {
  const auto threads = [] {
    // Linux lists each thread of the process as one entry here, so the number of entries is the
    // number of threads, the caller's included.
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
  };
  cpu_set_t cpus;
  ASSERT_EQ(::sched_getaffinity(0, sizeof cpus, &cpus), 0);
  // Counts the cores this process may run on, which can be fewer than the machine has when its
  // affinity is limited.
  const long cores = CPU_COUNT(&cpus);
  const Dictionary dictionary(index_, Uncached("", true));
  std::string text;
  while (text.size() < 1'000'000) text += "hola mundo\n";  // several parts
  // Taken after the load and before the first translation, so only threads started by translating
  // count against the limit.
  const auto before = threads();
  const std::string one = dictionary.Translate(text).text;
  // Two whole lines of 12 characters. It shows that the text all the others are compared with is
  // itself a translation.
  ASSERT_EQ(one.substr(0, 24), "hello world\nhello world\n");
  long after_first_sweep = 0;
  // The first sweep may start threads as the jobs grow from 0 to 40; the second asks for the same
  // counts and must find them all there.
  for (int sweep = 0; sweep < 2; ++sweep) {
    for (unsigned jobs = 0; jobs <= 40; ++jobs)
      ASSERT_TRUE(dictionary.Translate(text, parlavo::api::Options().SetJobs(jobs)).text == one) << jobs << " jobs";
    if (sweep == 0) after_first_sweep = threads();
  }
  EXPECT_LE(after_first_sweep, before + cores);
  // Equality rather than a limit, so threads that ended between the sweeps would fail it as well.
  EXPECT_EQ(threads(), after_first_sweep) << "no thread started again";
}

TEST_F(LibraryTest, TranslatesFromManyThreadsAtOnce) {
  const Dictionary dictionary(index_, Uncached("", true));
  // Sized before a thread starts, so the elements never move and each thread writes only its own.
  std::vector<std::string> results(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < results.size(); ++i)
    threads.emplace_back([&, i] { results[i] = dictionary.Translate(std::string(20000, 'x') + " hola\n").text; });
  // All must be joined before the results are read: the join makes each thread's write visible
  // here.
  for (std::thread& thread : threads) thread.join();
  for (const std::string& result : results) EXPECT_EQ(result, std::string(20000, 'x') + " hello\n");
}

// A cache folder the caller names is checked as the default one is: an
// image another user could have planted there, sound for the dictionary,
// is read only where the user alone may write.
TEST_F(LibraryTest, ReadsImagesOnlyFromACacheFolderTheUserAloneMayWrite) {
  // Over the megabyte below which a dictionary is not worth an image.
  const auto large = [](const std::string& first_line) {
    // The first line is the one pair a test can tell apart; the numbered lines only bring the file
    // up to size.
    std::string bytes = first_line;
    for (int i = 0; bytes.size() < 2'000'000; ++i) bytes += "english" + std::to_string(i) + ":spanish\r\n";
    return bytes;
  };
  Write(index_, large("world:mundo\r\n"));
  const std::filesystem::path cache = folder_.path() / "images";
  const auto options = parlavo::api::LoadOptions().SetNoPhrases(true).SetCacheFolder(cache.string());
  { const Dictionary first(index_, options); }  // writes the image
  // Opened after the first dictionary has written its image; the iterator then stands on that
  // file.
  const auto images = std::filesystem::directory_iterator(cache);
  ASSERT_NE(images, std::filesystem::directory_iterator());
  // The planted image differs from the dictionary in one pair, so the translation of "mundo" tells
  // which was read: "pwned" from the image, "world" from the dictionary file.
  Write(images->path(), parlavo::test::ImagePlantedFor(index_, large("pwned:mundo\r\n")));
  // The first row shows that the planted image is accepted where only the owner may write. Without
  // it, "world" in the second row could mean just a broken image. The second folder is open to all
  // users with the sticky bit, as /tmp usually is.
  const struct {
    std::filesystem::perms folder;
    const char* mundo;
  } rows[] = {
      {std::filesystem::perms::owner_all, "pwned"},
      {std::filesystem::perms::all | std::filesystem::perms::sticky_bit, "world"},
  };
  for (const auto& row : rows) {
    // Replaces the folder's permissions outright; the process's umask has no part in it.
    std::filesystem::permissions(cache, row.folder);
    EXPECT_EQ(Dictionary(index_, options).Translate("mundo").text, row.mundo);
  }
}

struct FailureRow {
  const char* name;
  const char* index;  // in the test's folder
  parlavo::api::LoadOptions options;
  // Needs to be only a part of the error's text. "{dir}" stands for the test's folder, which does
  // not exist yet when this table is built.
  const char* message;
  const char* unreadable = nullptr;  // a file of the folder that cannot be read
  // Has an effect only in rows that name an unreadable file.
  parlavo::test::Unreadable kind = parlavo::test::Unreadable::Folder;
};

const FailureRow kFailureRows[] = {
    {"missing dictionary", "none", Uncached("", true), "Cannot load the dictionary"},
    {"no pairs", "phrases-only", Uncached("", true), "no word pairs found"},
    {"phrases under a file", "index", Uncached("index/phrases", false), "Cannot load the phrases"},
    {"word classes in a folder", "index", Uncached("", false),
     "Cannot load the word classes: Cannot read \"{dir}/word-classes\": Is a directory.", "word-classes"},
    {"word classes not in UTF-8", "index", Uncached("", false),
     "Cannot load the word classes: \"{dir}/word-classes\" is not UTF-8 text.", "word-classes",
     parlavo::test::Unreadable::NotUtf8},
    {"a dictionary in a FIFO", "index", Uncached("", true),
     "Cannot load the dictionary: Cannot read \"{dir}/index\": it is a FIFO, not a regular file.", "index",
     parlavo::test::Unreadable::Fifo},
};

class LibraryFailureTest : public LibraryTest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(LibraryFailureTest, ThrowsWithTheReason) {
  // Written for every row, though only "no pairs" loads it: a line without a colon gives no pair.
  Write(folder_.path() / "phrases-only", "no pair\r\n");
  // Comes after SetUp has written the dictionary, so the FIFO row plants over a name already in
  // use.
  if (GetParam().unreadable) parlavo::test::PlantUnreadable(folder_.path() / GetParam().unreadable, GetParam().kind);
  std::string message = GetParam().message;
  if (const auto at = message.find("{dir}"); at != std::string::npos) message.replace(at, 5, folder_.path().string());
  parlavo::api::LoadOptions options = GetParam().options;
  // An empty path stays empty: joined to the folder it would name the folder itself, and the
  // search beside the dictionary would no longer take place.
  if (!options.Phrases().empty()) options.SetPhrases((folder_.path() / options.Phrases()).string());
  try {
    const Dictionary dictionary((folder_.path() / GetParam().index).string(), options);
    FAIL() << "loaded";
  } catch (const parlavo::api::Error& error) {
    EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Library, LibraryFailureTest, ::testing::ValuesIn(kFailureRows), parlavo::test::ByName());

TEST(LibraryDirection, IsNamedAsTheBatchCommandNamesIt) {
  EXPECT_EQ(parlavo::api::DirectionNamed("es-en"), Direction::SpanishToEnglish);
  EXPECT_EQ(parlavo::api::DirectionNamed("en-es"), Direction::EnglishToSpanish);
  // A pair of languages that is not known throws instead of falling back to the default direction.
  EXPECT_THROW(parlavo::api::DirectionNamed("fr-es"), parlavo::api::Error);
  EXPECT_EQ(parlavo::api::Version(), "1.0.0");
}

}  // namespace

namespace {

struct DocumentRow {
  const char* name;
  const char* format;
  const char* file_name;  // what "auto" chooses by
  // Differs from format only in the "auto" rows, where it is the choice the library must arrive at
  // by itself.
  const char* chosen;     // the format the batch command is told
  std::string document;
  std::size_t words;  // the text's alone
};

// The word counts leave out markup and what is not translated: in the web page, the class name and
// the "hola" inside pre do not count, which leaves 2, and in the subtitles neither the number nor
// the times do.
const DocumentRow kDocumentRows[] = {
    {"a web page", "html", "", "html", "<p class=\"hola\">hola <b>mundo</b></p>\n<pre>hola</pre>\n", 2},
    {"subtitles", "srt", "", "srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nhola mundo\r\n\r\n", 2},
    {"a web page chosen by its name", "auto", "pagina.HTML", "html", "<title>canción</title><p>hola</p>", 2},
    {"text by its name", "auto", "notes.txt", "text", "<i>hola</i> mundo\n", 3},  // as text, a tag is a word
    {"markdown", "markdown", "", "markdown", "# Hola\n\n*mundo* `hola`\n",
     3},  // the space before the code ends an empty word
    {"an office document by its name", "auto", "carta.docx", "docx",
     parlavo::test::Zip({{"[Content_Types].xml", "<Types/>"},
                         {"word/document.xml",
                          "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                          "<w:body><w:p><w:r><w:rPr><w:b/></w:rPr><w:t>hola</w:t></w:r><w:r><w:t> mundo</w:t></w:r>"
                          "</w:p></w:body></w:document>"}}),
     2},
};

class LibraryDocumentTest : public LibraryTest, public ::testing::WithParamInterface<DocumentRow> {};

}  // namespace

// A document from memory or from its file is what the batch command makes
// of it, and its figures count its text alone.
TEST_P(LibraryDocumentTest, TranslatesAsTheBatchCommandDoes) {
  const DocumentRow& row = GetParam();
  const Dictionary dictionary(index_, Uncached("", true));
  // The batch command is told the chosen format, never "auto", because its file here is always
  // called "text" and has no extension to choose by.
  const std::string expected = BatchCommand(row.document, {std::string("--format=") + row.chosen});
  const parlavo::api::Translation translation =
      dictionary.TranslateDocument(row.document, row.format, {}, row.file_name);
  // If both sides passed the document through untouched they would agree; this rules that out.
  EXPECT_NE(translation.text, row.document);
  EXPECT_EQ(translation.text, expected);
  EXPECT_EQ(translation.statistics.WordCount(), row.words);
  // Rows without a file name give their format outright, so a name without an extension does for
  // them.
  const std::string path = (folder_.path() / (*row.file_name ? row.file_name : "document")).string();
  Write(path, row.document);
  // No name is passed here: for the "auto" rows the path's own extension has to be enough.
  EXPECT_EQ(dictionary.TranslateDocumentFile(path, row.format).text, translation.text);
}

INSTANTIATE_TEST_SUITE_P(Library, LibraryDocumentTest, ::testing::ValuesIn(kDocumentRows), parlavo::test::ByName());

TEST_F(LibraryTest, ADocumentThatCannotBeTranslatedThrowsWithTheReason) {
  const Dictionary dictionary(index_, Uncached("", true));
  const auto thrown = [](const auto& call) {
    try {
      call();
    } catch (const parlavo::api::Error& error) {
      return std::string(error.what());
    }
    // Returned when the call succeeds, so a missing error shows up as a plain mismatch of texts.
    return std::string("nothing thrown");
  };
  EXPECT_EQ(thrown([&] { dictionary.TranslateDocument("hola", "odf"); }), "unknown document format 'odf'");
  // A path below a regular file cannot be opened by any user, root included, which a file without
  // read permission would not ensure.
  const std::string under_a_file = index_ + "/page.html";
  EXPECT_EQ(thrown([&] { dictionary.TranslateDocumentFile(under_a_file); }), under_a_file + ": cannot be read");
  // The shift binds tighter than the "or", so this is 33,554,432 + 1 bytes: the smallest size over
  // the limit.
  const std::string huge(std::size_t{32} << 20 | 1, 'a');
  EXPECT_EQ(thrown([&] { dictionary.TranslateDocument(huge, "html"); }),
            "the document is larger than 32 MiB: it is not translated");
}
