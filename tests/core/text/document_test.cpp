#include "text/document.h"

#include <gtest/gtest.h>

#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

TEST(SavedDocument, HasBothSectionsByteForByte) {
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

TEST(OpenedText, TakesTheLineEndOfTheBox) { EXPECT_EQ(U8(OpenedText("a\r\nb\rc\nd", U"\n")), "a\nb\nc\nd"); }

}  // namespace
}  // namespace parlavo
