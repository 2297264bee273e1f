/*
 * Compares the saved document and the text of opened files with exact expected strings, as UTF-8.
 */
#include <gtest/gtest.h>

#include "test_support.h"
#include "text/document.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

TEST(SavedDocument, HasBothSectionsByteForByte) {
  // Four CR LF follow the original: one ends its line and three leave blank lines. An empty
  // original keeps them all, so five stand in a row after its heading's rule.
  EXPECT_EQ(U8(SavedDocument(U"Hola", U"Hello")),
            "(Original Text)\r\n===============\r\nHola\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\nHello\r\n");
  EXPECT_EQ(U8(SavedDocument(U"", U"Hello")),
            "(Original Text)\r\n===============\r\n\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\nHello\r\n");
}

TEST(OpenedText, KeepsEveryLineAndReadsBothEncodings) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* text;
  };
  // Lone CR and lone LF each become CR LF, and a byte-order mark is dropped.
  const Case cases[] = {
      {"empty", "", ""},
      {"CR LF", "uno\r\ndos\r\n", "uno\r\ndos\r\n"},
      {"lone LF", "uno\ndos", "uno\r\ndos"},
      {"lone CR", "uno\rdos", "uno\r\ndos"},
      {"empty lines", "a\r\n\r\nb", "a\r\n\r\nb"},
      {"UTF-8", "canci\xC3\xB3n", "canción"},
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" "a\xC3\xB1o", "año"},
      {"Windows-1252", "canci\xF3n \x80", "canción €"},
  };
  for (const Case& c : cases) EXPECT_EQ(U8(OpenedText(c.bytes)), c.text) << c.name;
}

}  // namespace
}  // namespace parlavo
