/*
 * Runs the document command on whole SubRip files and checks its exit code, its translation in
 * out_ and its messages in err_. SetUp gives each test a small dictionary with word classes; Run
 * then takes a file name, the file's bytes and the options. Two tables drive the files that
 * translate and the ones that are refused, and the single tests after them cover format choice,
 * figures, size and an unchanged round trip. One test calls Run several times and compares the
 * whole of out_ each time, so it needs Run to start with empty output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document_command.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

class SubRipTest : public test::DocumentCommand {
 protected:
  void SetUp() override {
    // Each line of the first text is an English word or phrase, a colon and its Spanish. The
    // second text gives word classes: casa is a noun and blanca an adjective, which is what lets
    // "la casa blanca" come out as "the white house".
    Use("house:casa\r\nwhite:blanca\r\nthe:la\r\nhello:hola\r\nworld:mundo\r\nsong:canción\r\n"
        "good morning:buenos días\r\n",
        "es casa n f sg\nes blanca adj\nen house n\nen white adj\n");
  }
};

struct SubRipRow {
  const char* name;
  std::string document, translation;
};

// Without --keep-punctuation the marks around a sentence go, so "¡sí!" comes out as "sí", a word
// the dictionary lacks and the command leaves as it is. Its í must stay the single byte ED; in
// UTF-8 it would be two. The byte-order mark stands in a literal of its own because a hex escape
// takes in every hex digit after it, and the "1" that follows would become part of \xBF.
const SubRipRow kSubRipRows[] = {
    {"numbers, times and line ends stay; each text is translated",
     "1\r\n00:00:01,000 --> 00:00:02,500\r\nHola mundo\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nla casa\r\n",
     "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello world\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nthe house\r\n"},
    {"a subtitle is one sentence across its lines", "7\n00:01:00.000 --> 00:01:02.000 X1:10\nla casa\nblanca\n",
     "7\n00:01:00.000 --> 00:01:02.000 X1:10\nthe white\nhouse\n"},
    {"the lines stay where the words allow", "1\n00:00:01,000 --> 00:00:02,000\nhola\nmundo\n",
     "1\n00:00:01,000 --> 00:00:02,000\nhello\nworld\n"},
    {"a tag follows its word across the noun and its adjective",
     "1\n00:00:01,000 --> 00:00:02,000\nla <b>casa</b> blanca\n",
     "1\n00:00:01,000 --> 00:00:02,000\nthe white <b>house</b>\n"},
    {"nested tags across lines",
     "1\n00:00:01,000 --> 00:00:02,000\n<i>la <font color=\"#ff0\">casa</font>\nblanca</i>\n",
     "1\n00:00:01,000 --> 00:00:02,000\n<i>the white\n<font color=\"#ff0\">house</font></i>\n"},
    {"a tag left open and a position tag stay where they were",
     "1\n00:00:01,000 --> 00:00:02,000\n{\\an8}<i>hola mundo\n",
     "1\n00:00:01,000 --> 00:00:02,000\n{\\an8}<i>hello world\n"},
    {"a subtitle without text and blank lines stay",
     "1\n00:00:01,000 --> 00:00:02,000\n\n\n\n2\n00:00:03,000 --> 00:00:04,000\nhola\n\n",
     "1\n00:00:01,000 --> 00:00:02,000\n\n\n\n2\n00:00:03,000 --> 00:00:04,000\nhello\n\n"},
    {"windows-1252 stays windows-1252", "1\n00:00:01,000 --> 00:00:02,000\nla canci\xF3n \xA1s\xED!\n",
     "1\n00:00:01,000 --> 00:00:02,000\nthe song s\xED\n"},
    {"a byte-order mark stays",
     "\xEF\xBB\xBF"
     "1\n00:00:01,000 --> 00:00:02,000\ncanci\xC3\xB3n",
     "\xEF\xBB\xBF"
     "1\n00:00:01,000 --> 00:00:02,000\nsong"},
    {"an empty file", "", ""},
};

// SubRipTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SubRipRowsTest : public SubRipTest, public ::testing::WithParamInterface<SubRipRow> {};

TEST_P(SubRipRowsTest, TranslatesTheTextAlone) {
  const SubRipRow& row = GetParam();
  // The rows with casa and blanca turn on the word classes, so the file is named outright. A
  // failed run stops the test here, before its output is compared.
  ASSERT_EQ(Run("film.srt", row.document, {"--word-classes", (dir_ / "word-classes").string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(), row.translation);
}

INSTANTIATE_TEST_SUITE_P(Documents, SubRipRowsTest, ::testing::ValuesIn(kSubRipRows), test::ByName());

struct BadRow {
  const char* name;
  std::string document;
  const char* error;
};

const BadRow kBadRows[] = {
    {"plain text named .srt", "hola mundo\n", "line 1: a subtitle begins with its number"},
    {"a number without times", "1\n00:00:01 --> 00:00:02\nhola\n",
     "line 2: a subtitle's number is followed by its times"},
    {"a file cut after a number", "1\n00:00:01,000 --> 00:00:02,000\nhola\n\n2\n", "line 6: a subtitle's number"},
    {"a second subtitle without its number", "1\n00:00:01,000 --> 00:00:02,000\nhola\n\nmundo\n", "line 5:"},
};

class BadSubRipTest : public SubRipTest, public ::testing::WithParamInterface<BadRow> {};

// Nothing of the translation is written, and the message names the file and the line.
TEST_P(BadSubRipTest, FailsWithTheLineAndWritesNothing) {
  const BadRow& row = GetParam();
  EXPECT_EQ(Run("bad.srt", row.document, {}), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("bad.srt: " + std::string(row.error)), std::string::npos) << err_.str();
}

INSTANTIATE_TEST_SUITE_P(Documents, BadSubRipTest, ::testing::ValuesIn(kBadRows), test::ByName());

// --format chooses the reader whatever the name; auto goes by the name.
TEST_F(SubRipTest, TheFormatIsChosenByNameOrOption) {
  const std::string cue = "1\n00:00:01,000 --> 00:00:02,000\nhola\n";
  // The .txt name would not lead to the SubRip reader, so only the option can have chosen it; the
  // next run shows that the extension is matched whatever its case.
  ASSERT_EQ(Run("cues.txt", cue, {"--format=srt"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "1\n00:00:01,000 --> 00:00:02,000\nhello\n");
  ASSERT_EQ(Run("FILM.SRT", cue, {}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "1\n00:00:01,000 --> 00:00:02,000\nhello\n");
  // As text, the arrow's dashes join nothing and go.
  ASSERT_EQ(Run("film.srt", cue, {"--format=text"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "1\n00:00:01,000 > 00:00:02,000\nhello\n");
  // An option the command cannot use gives 2, while a document it refuses gives 1.
  EXPECT_EQ(Run("film.srt", cue, {"--format=pdf"}), 2);
  EXPECT_NE(err_.str().find("unknown format 'pdf'"), std::string::npos) << err_.str();
}

// The figures count the subtitles' words, not their numbers and times.
TEST_F(SubRipTest, StatsCountTheTextAlone) {
  ASSERT_EQ(Run("film.srt", "1\n00:00:01,000 --> 00:00:02,000\nhola xyz\n\n2\n00:00:03,000 --> 00:00:04,000\nmundo\n",
                {"--stats"}),
            0)
      << err_.str();
  // The words are hola, xyz and mundo, and xyz is the unknown one. The line end in the text
  // searched for keeps 3 from matching the start of a longer number such as 30.
  EXPECT_NE(err_.str().find("Word count: 3\n"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("Unknown words: 1\n"), std::string::npos) << err_.str();
}

// A document is held whole: one past the size it may have is refused, and nothing written.
TEST_F(SubRipTest, ADocumentTooLargeIsRefused) {
  // Grows by five bytes until it passes 32 MiB (33,554,432 bytes), ending at 33,554,435.
  std::string document;
  while (document.size() <= (std::size_t{32} << 20)) document += "hola ";
  EXPECT_EQ(Run("large.srt", document, {}), 1);
  EXPECT_EQ(out_.str(), "");
  // The message has to be checked, since this text has no subtitle number and would give exit code
  // 1 for that reason too.
  EXPECT_NE(err_.str().find("the document is larger than"), std::string::npos) << err_.str();
}

// With every word its own translation, each in its place and every mark
// kept, the file comes back byte for byte.
TEST_F(SubRipTest, ASelfTranslationIsByteIdentical) {
  // Replaces the index from SetUp, so it must come before Run.
  Write(dir_ / "index", test::Cp1252("la:la\r\ncasa:casa\r\nblanca:blanca\r\nhola:hola\r\nmundo:mundo\r\ndijo:dijo\r\n"
                                     "Ana:Ana\r\ny:y\r\nsí:sí\r\n"));
  const std::string document =
      "\xEF\xBB\xBF"
      "1\r\n00:00:01,000 --> 00:00:02,500\r\n<i>Hola, mundo.</i>\r\n\r\n"
      "2\r\n00:00:03,000 --> 00:00:04,000\r\n\"La casa\", dijo <b>Ana</b>.\r\n¿<u>Blanca</u>? <font "
      "color=\"red\">Sí</font>!\r\n\r\n"
      "3\r\n00:00:05,000 --> 00:00:06,000\r\n{\\an8}la ca<b>sa</b> y\r\n\r\n";
  // Each option removes one source of change: words trading places, punctuation being dropped, and
  // word classes.
  ASSERT_EQ(Run("same.srt", document, {"--word-by-word", "--keep-punctuation", "--no-word-classes"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), document);
}

}  // namespace
}  // namespace parlavo
