// What a text's bytes say of it, learnt piece by piece.
#include "text/text_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "test_rows.h"
#include "text/decoding.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

struct ScanRow {
  // Names the row for test::ByName(), which turns it into the test's name.
  const char* name;
  std::string bytes;
  // True in the table for the text whose line ends are LF alone. A text with no line end at all
  // gives false, and so does one with a CR.
  bool unix_lines;
  // Counted in bytes, not characters, and a leading mark counts too: "canción" is 5 + 2 + 1 = 8,
  // and the mark before "año" makes 3 + 4 = 7.
  std::size_t longest_word;
};

const ScanRow kScanRows[] = {
    {"empty", "", false, 0},
    {"ascii", "hola mundo", false, 5},
    {"utf-8 across pieces", "canci\xC3\xB3n \xE2\x82\xAC \xF0\x9F\x98\x80", false, 8},
    {"byte-order mark",
     "\xEF\xBB\xBF"
     "a\xC3\xB1o",
     false, 7},
    {"byte-order mark alone", "\xEF\xBB\xBF", false, 3},
    {"beginning of a mark", "\xEF\xBB", false, 2},
    {"windows-1252", "canci\xF3n caf\xE9", false, 7},
    {"sequence cut at the end", "hola \xC3", false, 4},
    {"overlong form", "\xC0\xAF", false, 2},
    {"surrogate", "\xED\xA0\x80 a", false, 3},
    {"invalid after a valid start", "a\xC3\xB1o \x80", false, 4},
    {"LF lines", "uno\ndos\n", true, 3},
    // A CR breaks a line as the run takes it: alone or before an LF.
    {"CR LF lines", "uno\r\ndos", false, 3},
    {"lone CR lines", "uno\rcuatro\rdos", false, 6},
};

class TextScanTest : public ::testing::TestWithParam<ScanRow> {};

TEST_P(TextScanTest, LearnsWhatTheWholeTextSaysWhereverItIsCut) {
  const std::string& bytes = GetParam().bytes;
  // The expected encoding comes from decoding the uncut bytes, so the scan is held to the
  // decoder's own choice and the table needs no column for it.
  const TextEncoding whole = DecodeAuto(bytes).encoding;
  // Size 1 cuts inside every multi-byte sequence, and the last size takes the text in one piece.
  // The empty text is never fed, so a fresh scan must already give the right answers.
  for (std::size_t size = 1; size <= bytes.size() + 1; ++size) {
    TextScan scan;
    for (std::size_t at = 0; at < bytes.size(); at += size) scan.Feed(std::string_view(bytes).substr(at, size));
    EXPECT_EQ(scan.encoding(), whole) << "pieces of " << size;
    EXPECT_EQ(scan.unix_lines(), GetParam().unix_lines) << "pieces of " << size;
    EXPECT_EQ(scan.longest_word_bytes(), GetParam().longest_word) << "pieces of " << size;
    EXPECT_EQ(scan.starts_with_byte_order_mark(), bytes.starts_with(utf8::kByteOrderMark));
  }
}

INSTANTIATE_TEST_SUITE_P(TextScan, TextScanTest, ::testing::ValuesIn(kScanRows), test::ByName());

// The longest run without a space, LF or CR, eight bytes at a time once
// one of eight is known, against a count byte by byte: runs of every length
// around a block's, in pieces cut anywhere.
TEST(WordRuns, CountsTheLongestRunWhereverTheBlocksAndPiecesFall) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int runs = std::uniform_int_distribution<int>(1, 40)(random);
    for (int r = 0; r < runs; ++r) {
      const int length = std::uniform_int_distribution<int>(0, round % 3 == 0 ? 40 : 12)(random);
      text.append(static_cast<std::size_t>(length), static_cast<char>('a' + r % 26));
      text.push_back(" \n\r"[std::uniform_int_distribution<int>(0, 2)(random)]);
    }
    if (round % 2) text.pop_back();  // a run at the end
    std::size_t longest = 0, current = 0;
    for (const char c : text) {
      current = (c == ' ' || c == '\n' || c == '\r') ? 0 : current + 1;
      longest = std::max(longest, current);
    }
    WordRuns runs_of;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t size = std::uniform_int_distribution<std::size_t>(1, 30)(random);
      runs_of.Feed(std::string_view(text).substr(at, size));
      at += size;
    }
    ASSERT_EQ(runs_of.longest(), longest) << round << ": " << text;
  }
}

}  // namespace
}  // namespace parlavo
