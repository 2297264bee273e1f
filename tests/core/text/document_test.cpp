/*
 * Checks the layout in which an original and its translation are saved, how opened bytes become
 * text, and how a saved text is split again. SavedDocument writes two headed sections with CR LF,
 * OpenedText decodes a file and gives it one kind of line end, and ReadSavedDocument splits a text
 * only if the layout is whole. The round trip goes through all three, so a change to headings,
 * blank lines or line ends has to be made in writer and reader together.
 */
#include "text/document.h"

#include <gtest/gtest.h>

#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

TEST(SavedDocument, HasBothSectionsByteForByte) {
  // An underline is as long as its heading, 15 and 13 characters. The original is followed by four
  // CR LF, its own line end and three blank lines, and an empty original keeps all four.
  EXPECT_EQ(U8(SavedDocument(U"Hola", U"Hello")),
            "(Original Text)\r\n===============\r\nHola\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\nHello\r\n");
  EXPECT_EQ(U8(SavedDocument(U"", U"Hello")),
            "(Original Text)\r\n===============\r\n\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\nHello\r\n");
}

struct OpenedRow {
  const char* name;
  std::string bytes;
  const char* text;
};

class OpenedTextTest : public ::testing::TestWithParam<OpenedRow> {};

// Each CR LF, lone LF or lone CR becomes one CR LF, so an empty line is neither lost nor doubled.
// Bytes that are not valid UTF-8 are read as Windows-1252, where F3 is ó and 80 is €; a byte-order
// mark does not reach the text.
TEST_P(OpenedTextTest, KeepsEveryLineAndReadsBothEncodings) {
  EXPECT_EQ(U8(OpenedText(GetParam().bytes)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(OpenedText, OpenedTextTest,
                         ::testing::Values(OpenedRow{"empty", "", ""},
                                           OpenedRow{"CR LF", "uno\r\ndos\r\n", "uno\r\ndos\r\n"},
                                           OpenedRow{"lone LF", "uno\ndos", "uno\r\ndos"},
                                           OpenedRow{"lone CR", "uno\rdos", "uno\r\ndos"},
                                           OpenedRow{"empty lines", "a\r\n\r\nb", "a\r\n\r\nb"},
                                           OpenedRow{"UTF-8", "canci\xC3\xB3n", "canción"},
                                           OpenedRow{"UTF-8 with byte-order mark",
                                                     "\xEF\xBB\xBF"
                                                     "a\xC3\xB1o",
                                                     "año"},
                                           OpenedRow{"Windows-1252", "canci\xF3n \x80", "canción €"}),
                         test::ByName());

struct LooksLikeTextRow {
  const char* name;
  std::string bytes;
  bool text;
};

class LooksLikeTextTest : public ::testing::TestWithParam<LooksLikeTextRow> {};

TEST_P(LooksLikeTextTest, TellsATextFromAFileHoldingNulBytes) {
  EXPECT_EQ(LooksLikeText(GetParam().bytes), GetParam().text);
}

using namespace std::string_literals;
// The s suffix keeps the whole length of a literal, NUL bytes included; without it the string
// would end at the first NUL and the row would test something else. One NUL is enough for false,
// so UTF-16 counts as no text, while other control bytes pass.
INSTANTIATE_TEST_SUITE_P(
    LooksLikeText, LooksLikeTextTest,
    ::testing::Values(LooksLikeTextRow{"empty", "", true}, LooksLikeTextRow{"a text", "uno\r\ndos\tres\r\n", true},
                      LooksLikeTextRow{"Windows-1252 and controls", "canci\xF3n \x80\x01\x1B\x7F", true},
                      LooksLikeTextRow{"one NUL at the end", "uno dos\0"s, false},
                      LooksLikeTextRow{"a program's start",
                                       "\x7F"
                                       "ELF\x02\x01\x01\0\0\0"s,
                                       false},
                      LooksLikeTextRow{"UTF-16", "\xFF\xFEh\0o\0l\0a\0"s, false}),
    test::ByName());

TEST(OpenedText, TakesTheLineEndOfTheBox) { EXPECT_EQ(U8(OpenedText("a\r\nb\rc\nd", U"\n")), "a\nb\nc\nd"); }

// A saved document reads back into its two texts, whatever they hold.
TEST(ReadSavedDocument, GivesBackBothTextsOfASavedDocument) {
  // The fourth pair holds a heading and an underline as its content, which must not be taken for
  // the layout's own. The third ends in a CR LF that has to come back besides the one the layout
  // adds.
  const std::u32string texts[][2] = {{U"Hola", U"Hello"},
                                     {U"", U""},
                                     {U"uno\r\n\r\ndos\r\n", U"one\r\n\r\ntwo\r\n"},
                                     {U"(Original Text)", U"=============\r\n"},
                                     {U"", U"only a translation"}};
  for (const auto& [original, translation] : texts) {
    const std::u32string saved = SavedDocument(original, translation);
    const auto read = ReadSavedDocument(saved);
    ASSERT_TRUE(read) << U8(saved);
    EXPECT_EQ(U8(read->original), U8(original));
    EXPECT_EQ(U8(read->translation), U8(translation));
    // As the window opens it: LF line ends.
    const auto opened = ReadSavedDocument(OpenedText(U8(saved), U"\n"), U"\n");
    ASSERT_TRUE(opened);
    // The original's own CR LF became LF on opening, so it is compared with its text converted the
    // same way.
    EXPECT_EQ(U8(opened->original), U8(OpenedText(U8(original), U"\n")));
  }
}

struct LayoutRow {
  const char* name;
  std::string text;
  bool recognised;
  std::string original, translation;
};
class SavedLayoutTest : public ::testing::TestWithParam<LayoutRow> {};

TEST_P(SavedLayoutTest, IsRecognisedOnlyWhole) {
  const LayoutRow& row = GetParam();
  const auto read = ReadSavedDocument(U32(row.text));
  ASSERT_EQ(read.has_value(), row.recognised);
  // A row that is not recognised has no texts to compare; its two empty strings only fill the
  // fields.
  if (!read) return;
  EXPECT_EQ(U8(read->original), row.original);
  EXPECT_EQ(U8(read->translation), row.translation);
}

// The translation runs to the end of the text less one last line end, if there is one: "Hello"
// stays whole, and "Hello" with "more" on the next line keeps the break between them but not the
// one after. Three CR LF between the sections in place of four are enough to refuse the text.
INSTANTIATE_TEST_SUITE_P(
    ReadSavedDocument, SavedLayoutTest,
    ::testing::Values(
        LayoutRow{"plain text", "Hola mundo\r\n", false, "", ""}, LayoutRow{"empty", "", false, "", ""},
        LayoutRow{"original heading only", "(Original Text)\r\n===============\r\nHola\r\n", false, "", ""},
        LayoutRow{"heading not first",
                  "x\r\n(Original Text)\r\n===============\r\nHola\r\n\r\n\r\n\r\n(Translation)"
                  "\r\n=============\r\nHello\r\n",
                  false, "", ""},
        LayoutRow{"short underline",
                  "(Original Text)\r\n=====\r\nHola\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\n", false, "", ""},
        LayoutRow{"three blank lines only",
                  "(Original Text)\r\n===============\r\nHola\r\n\r\n\r\n(Translation)\r\n"
                  "=============\r\nHello\r\n",
                  false, "", ""},
        LayoutRow{"last line end removed by an editor",
                  "(Original Text)\r\n===============\r\nHola\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\nHello",
                  true, "Hola", "Hello"},
        LayoutRow{
            "lines added after the translation",
            "(Original Text)\r\n===============\r\nHola\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\nHello\r\n"
            "more\r\n",
            true, "Hola", "Hello\r\nmore"}),
    test::ByName());

}  // namespace
}  // namespace parlavo
