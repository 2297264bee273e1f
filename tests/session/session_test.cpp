#include "session/session.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <fstream>

#include "session/available_cores.h"
#include "session/byte_run.h"
#include "session/default_files.h"
#include "session/direction_name.h"
#include "session/translation.h"
#include "test_support.h"

namespace parlavo {
namespace {

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // a test reads it. Binary mode keeps CR LF as given.
  std::ofstream(file, std::ios::binary) << bytes;
}

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    WriteFile(index_, "hello:hola\r\nworld:mundo\r\nhouse:casa\r\nwhite:blanca\r\n");
    files_.index = index_;
  }
  // Declared first because index_ is built from it; it is also destroyed last, and removes the
  // folder then.
  test::TemporaryFolder folder_;
  const std::filesystem::path index_ = folder_ / "index";
  Session::Files files_;
};

TEST_F(SessionTest, AFileChoiceTakesTheFirstFolderThatHoldsOne) {
  std::filesystem::create_directories(folder_ / "mine");
  std::filesystem::create_directories(folder_ / "installed");
  const auto first_of = FileChoice::BesideFirstOf({folder_ / "mine/index", folder_ / "installed/index"});
  EXPECT_EQ(first_of.File("phrases"), std::nullopt);
  WriteFile(folder_ / "installed/phrases", "the house:la casa\r\n");
  EXPECT_EQ(first_of.File("phrases"), folder_ / "installed/phrases");
  WriteFile(folder_ / "mine/phrases", "");
  EXPECT_EQ(first_of.File("phrases"), folder_ / "mine/phrases");
  // A file named is taken even where it is missing: its load then says why.
  EXPECT_EQ(FileChoice::Named(folder_ / "missing").File("phrases"), folder_ / "missing");
  EXPECT_EQ(FileChoice::None().File("phrases"), std::nullopt);
}

// The phrase table and the word classes each front end takes: apart, each
// turned off alone, and word classes not named beside phrases named.
TEST_F(SessionTest, ChoosesThePhrasesAndTheWordClassesApart) {
  for (const char* folder : {"mine", "installed", "own"}) std::filesystem::create_directories(folder_ / folder);
  WriteFile(folder_ / "mine/phrases", "");
  WriteFile(folder_ / "installed/phrases", "");
  WriteFile(folder_ / "installed/word-classes", "");
  WriteFile(folder_ / "own/table", "");
  WriteFile(folder_ / "own/word-classes", "");
  const std::filesystem::path own = folder_ / "own/table", named = folder_ / "elsewhere";
  const struct {
    const char* name;
    DataAsked asked;
    std::optional<std::filesystem::path> phrases, classes;
  } rows[] = {
      {"the first folder of each", {}, folder_ / "mine/phrases", folder_ / "installed/word-classes"},
      {"no phrases keeps the word classes", {.no_phrases = true}, std::nullopt, folder_ / "installed/word-classes"},
      {"no word classes keeps the phrases", {.no_classes = true}, folder_ / "mine/phrases", std::nullopt},
      {"both off", {.no_phrases = true, .no_classes = true}, std::nullopt, std::nullopt},
      {"beside the phrases named", {.phrases = own}, own, folder_ / "own/word-classes"},
      {"none beside the phrases named", {.phrases = folder_ / "mine/phrases"}, folder_ / "mine/phrases", std::nullopt},
      {"named phrases turned off",
       {.phrases = own, .no_phrases = true},
       std::nullopt,
       folder_ / "installed/word-classes"},
      {"named word classes", {.phrases = own, .classes = named}, own, named},
      {"named word classes turned off", {.classes = named, .no_classes = true}, folder_ / "mine/phrases", std::nullopt},
  };
  for (const auto& row : rows) {
    const DataChoices choices = ChooseData(row.asked, {folder_ / "mine", folder_ / "installed"});
    EXPECT_EQ(choices.phrases.File("phrases"), row.phrases) << row.name;
    EXPECT_EQ(choices.classes.File("word-classes"), row.classes) << row.name;
  }
}

// The word forms load as the word classes do: beside the dictionary or the
// phrases named, or named, or none; a run takes them unless it is word by
// word; a damaged file is named with the line at fault, a changed one seen.
TEST_F(SessionTest, LoadsTheWordFormsBesideTheWordClasses) {
  WriteFile(folder_ / "word-forms", "parlavo word forms 1\np v.inf:0: v.past:0:d\nen live 0\n");
  files_.phrases = FileChoice::BesideFirstOf({index_});
  files_.forms = ChooseData({}, {folder_.path()}).forms;
  Session session;
  ASSERT_TRUE(session.Open(files_).ok());
  ASSERT_NE(session.forms(), nullptr);
  EXPECT_EQ(session.forms_file(), folder_ / "word-forms");
  EXPECT_EQ(
      session.forms()->Form(Language::English, U"live", {.category = WordCategory::Verb, .tense = VerbTense::Past}),
      U"lived");
  EXPECT_EQ(EngineOptions(session, {}).forms, session.forms());
  EXPECT_EQ(EngineOptions(session, {.word_by_word = true}).forms, nullptr);
  EXPECT_FALSE(ChooseData({.no_forms = true}, {folder_.path()}).forms.File(WordForms::kFileName));

  WriteFile(folder_ / "word-forms", "parlavo word forms 1\nen live 0\n");
  EXPECT_TRUE(session.PhrasesChanged());
  Session damaged;
  const Status open = damaged.Open(files_);
  EXPECT_EQ(open.message(), "Cannot load the word forms: \"" + (folder_ / "word-forms").string() +
                                "\" cannot be used: line 2: the paradigm \"0\" is not one of those before it.");
  EXPECT_EQ(damaged.forms(), nullptr);
}

// The word senses load as the word forms do: beside the dictionary or the
// phrases named, or named, or none; a run takes them unless it is word by
// word; a damaged file is named with the line at fault, a changed one seen.
TEST_F(SessionTest, LoadsTheWordSensesBesideTheWordClasses) {
  WriteFile(folder_ / "word-senses", "parlavo word senses 1\nes-en casa house/houses *\n");
  files_.phrases = FileChoice::BesideFirstOf({index_});
  files_.senses = ChooseData({}, {folder_.path()}).senses;
  Session session;
  ASSERT_TRUE(session.Open(files_).ok());
  ASSERT_NE(session.senses(), nullptr);
  EXPECT_EQ(session.senses_file(), folder_ / "word-senses");
  EXPECT_EQ(session.senses()->WordCount(), 1u);
  EXPECT_EQ(EngineOptions(session, {}).senses, session.senses());
  EXPECT_EQ(EngineOptions(session, {.word_by_word = true}).senses, nullptr);
  EXPECT_FALSE(ChooseData({.no_senses = true}, {folder_.path()}).senses.File(WordSenses::kFileName));

  WriteFile(folder_ / "word-senses", "parlavo word senses 1\nes-en casa\n");
  EXPECT_TRUE(session.PhrasesChanged());
  Session damaged;
  const Status open = damaged.Open(files_);
  EXPECT_EQ(open.message(), "Cannot load the word senses: \"" + (folder_ / "word-senses").string() +
                                "\" cannot be used: line 2 is not a line of word senses.");
  EXPECT_EQ(damaged.senses(), nullptr);
}

// The tagger's table loads as the word forms do; a run takes it where it is
// asked for, unless it is word by word; a damaged file is named.
TEST_F(SessionTest, LoadsTheTaggerWhereItIsNamed) {
  const std::string bias = "bias 0 0 0 0 0 0 0 0 0 0 0 1 0\n";
  WriteFile(folder_ / "word-tagger",
            "parlavo word tagger 1\ntags n np adj v aux adv det pr prn cnj num other unk\nen " + bias + "es " + bias);
  files_.phrases = FileChoice::BesideFirstOf({index_});
  // Not yet a run's by default: a table beside the others is not read.
  EXPECT_FALSE(ChooseData({}, {folder_.path()}).tagger.File(WordTagger::kFileName));
  files_.tagger = ChooseData({.tagger = folder_ / "word-tagger"}, {folder_.path()}).tagger;
  Session session;
  ASSERT_TRUE(session.Open(files_).ok());
  ASSERT_NE(session.tagger(), nullptr);
  EXPECT_FALSE(session.tagger()->empty());
  EXPECT_EQ(session.tagger_file(), folder_ / "word-tagger");
  EXPECT_EQ(EngineOptions(session, {.tags_in_context = true}).tagger, session.tagger());
  EXPECT_EQ(EngineOptions(session, {}).tagger, nullptr);
  EXPECT_EQ(EngineOptions(session, {.word_by_word = true, .tags_in_context = true}).tagger, nullptr);
  EXPECT_FALSE(ChooseData({.no_tagger = true}, {folder_.path()}).tagger.File(WordTagger::kFileName));

  WriteFile(folder_ / "word-tagger", "parlavo word tagger 1\nen bias 1\n");
  EXPECT_TRUE(session.PhrasesChanged());
  Session damaged;
  const Status open = damaged.Open(files_);
  EXPECT_EQ(open.message().rfind("Cannot load the word tagger: \"" + (folder_ / "word-tagger").string() + "\"", 0), 0u)
      << open.message();
  EXPECT_NE(open.message().find("line 2"), std::string::npos) << open.message();
  EXPECT_EQ(damaged.tagger(), nullptr);
}

// 0 jobs, for every front end, are the cores this process may run on, here
// two of them.
TEST(Jobs, ZeroIsEveryCoreThisProcessMayUse) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one core";
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0, taken = 0; taken < 2; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &two);
      ++taken;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
  EXPECT_EQ(JobsOrAllCores(0), 2u);
  EXPECT_EQ(JobsOrAllCores(3), 3u);
  EXPECT_EQ(JobsOrAllCores(1), 1u);
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

TEST_F(SessionTest, OpenSaysWhichFileFailedAndWhy) {
  WriteFile(folder_ / "prose", "no pairs here\r\n");
  const struct {
    const char* name;
    std::filesystem::path index;
    FileChoice phrases;
    std::string expected_start;
  } rows[] = {
      {"missing index", folder_ / "absent", FileChoice::None(), "Cannot load the dictionary: "},
      {"no pairs", folder_ / "prose", FileChoice::None(),
       "Cannot use the dictionary \"" + (folder_ / "prose").string() + "\": no word pairs found."},
      // A path under a regular file cannot be read, even by root.
      {"phrases unreadable", index_, FileChoice::Named(index_ / "phrases"), "Cannot load the phrases: "},
  };
  for (const auto& row : rows) {
    Session session;
    Session::Files files = files_;
    files.index = row.index;
    files.phrases = row.phrases;
    const Status open = session.Open(files);
    ASSERT_FALSE(open.ok()) << row.name;
    EXPECT_TRUE(open.message().starts_with(row.expected_start)) << row.name << ": " << open.message();
  }
}

TEST_F(SessionTest, TellsWhenItsFilesChangedOnDisk) {
  files_.phrases = FileChoice::BesideFirstOf({index_});
  Session session;
  ASSERT_TRUE(session.Open(files_).ok());
  EXPECT_FALSE(session.IndexChanged());
  EXPECT_FALSE(session.PhrasesChanged());
  WriteFile(folder_ / "phrases", "white house:casa blanca\r\n");  // a phrase table appears
  EXPECT_TRUE(session.PhrasesChanged());
  ASSERT_TRUE(session.LoadPhrases(files_.phrases, files_.classes).ok());
  EXPECT_FALSE(session.PhrasesChanged());
  ASSERT_NE(session.phrases(), nullptr);
  WriteFile(index_, "hello:hola\r\n");
  EXPECT_TRUE(session.IndexChanged());
}

TEST_F(SessionTest, ReloadsWhatChangedAndKeepsADictionaryThatCannotBeRead) {
  files_.phrases = FileChoice::BesideFirstOf({index_});
  Session session;
  ASSERT_TRUE(session.Open(files_).ok());
  bool changed = true;
  EXPECT_TRUE(session.ReloadChanged(changed).ok());
  EXPECT_FALSE(changed);

  WriteFile(index_, "dog:perro\r\n");
  WriteFile(folder_ / "phrases", "white house:casa blanca\r\n");
  EXPECT_TRUE(session.ReloadChanged(changed).ok());
  EXPECT_TRUE(changed);
  EXPECT_EQ(session.dictionary().PairCount(), 1);
  EXPECT_NE(session.phrases(), nullptr);

  // A folder where the file was: the dictionary read before stays.
  std::filesystem::remove(index_);
  std::filesystem::create_directory(index_);
  EXPECT_FALSE(session.ReloadChanged(changed).ok());
  EXPECT_EQ(session.dictionary().PairCount(), 1);
}

TEST_F(SessionTest, ATranslationOfCharactersEndsAsTheTextEndsAndCountsItsWords) {
  Session session;
  ASSERT_TRUE(session.Open(files_).ok());
  const struct {
    const char* name;
    std::u32string text, expected;
    std::size_t words;
  } rows[] = {
      {"empty", U"", U"", 0},
      {"one word", U"hola", U"hello", 1},
      // The empty word after a text's last line break counts, as it always has.
      {"line end kept", U"hola mundo\n", U"hello world\n", 3},
      {"unknown word", U"hola gato", U"hello gato", 2},
  };
  for (const auto& row : rows) {
    for (unsigned jobs : {1u, 3u}) {
      Translation run = Translation::OfCharacters(session, {Direction::SpanishToEnglish, false, true, jobs});
      std::u32string output;
      run.Feed(row.text, output);
      run.Finish(output);
      EXPECT_EQ(output, row.expected) << row.name << " on " << jobs;
      EXPECT_EQ(run.figures().word_count, row.words) << row.name;
    }
  }
}

TEST(DirectionNameTest, NamesEachDirectionBothWays) {
  for (const Direction direction : {Direction::SpanishToEnglish, Direction::EnglishToSpanish})
    EXPECT_EQ(DirectionNamed(DirectionName(direction)), direction);
  EXPECT_EQ(DirectionName(Direction::SpanishToEnglish), "es-en");
  // A name must match whole: "es" is only the start of "es-en".
  EXPECT_EQ(DirectionNamed("es"), std::nullopt);
}

}  // namespace
}  // namespace parlavo
