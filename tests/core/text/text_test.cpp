/*
 * Checks the conversion of Windows-1252 and UTF-8, the choice between them, and the folding of
 * case and accents. The choice follows from the validity rules: bytes that break them are read as
 * Windows-1252. FoldCase keeps accents, while FoldAccent takes accent and case away together for
 * the letters it knows.
 */
#include <gtest/gtest.h>

#include "test_rows.h"
#include "test_support.h"
#include "text/accent_fold.h"
#include "text/decoding.h"
#include "text/letter_case.h"

namespace parlavo {
namespace {

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const auto encoded = cp1252::Encode(cp1252::Decode(all));
  EXPECT_FALSE(encoded.unrepresentable);
  EXPECT_EQ(encoded.bytes, all);
  EXPECT_EQ(cp1252::ToUnicode(0x80), U'€');
  EXPECT_EQ(cp1252::ToUnicode(0x9F), U'Ÿ');
  // A byte with no character in Windows-1252, such as 81, maps to the code point of the same
  // number, so that all 256 bytes come back.
  EXPECT_EQ(cp1252::ToUnicode(0x81), U'\u0081');
}

TEST(Cp1252, EncodeNamesTheFirstCharacterItCannotWrite) {
  const auto encoded = cp1252::Encode(U"caf\u00e9 \u0436 \u4e2d");
  ASSERT_TRUE(encoded.unrepresentable);
  EXPECT_EQ(*encoded.unrepresentable, U'\u0436');
  // A failure leaves no partial bytes, not even for "café", which could be written.
  EXPECT_TRUE(encoded.bytes.empty());
}

struct Utf8ValidityRow {
  const char* name;
  std::string bytes;
  bool valid;
};

// C0 AF spells a slash in two bytes where one is enough, ED A0 80 is U+D800, half of a surrogate
// pair, and F4 90 80 80 is U+110000, the first value past the end.
const Utf8ValidityRow kUtf8ValidityRows[] = {
    {"ascii", "hola", true},
    {"two-byte", "canci\xC3\xB3n", true},
    {"four-byte", "\xF0\x9F\x98\x80", true},
    {"lone continuation", "\x80", false},
    {"truncated", "\xC3", false},
    {"overlong slash", "\xC0\xAF", false},
    {"surrogate", "\xED\xA0\x80", false},
    {"above U+10FFFF", "\xF4\x90\x80\x80", false},
    {"windows-1252 text", "canci\xF3n", false},
};

class Utf8ValidityTest : public ::testing::Test, public ::testing::WithParamInterface<Utf8ValidityRow> {};

TEST_P(Utf8ValidityTest, ValidityFollowsTheStrictRules) {
  const Utf8ValidityRow& c = GetParam();
  EXPECT_EQ(utf8::IsValid(c.bytes), c.valid) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Utf8, Utf8ValidityTest, ::testing::ValuesIn(kUtf8ValidityRows), test::ByName());

TEST(Utf8, EncodeAndDecodeAreInverse) {
  // One character for each length in UTF-8, from one byte to four.
  const std::u32string text = U"a\u00f1\u20ac\U0001F600";
  EXPECT_EQ(utf8::Decode(utf8::Encode(text)), text);
}

TEST(DecodeAuto, ChoosesUtf8OnlyForValidUtf8) {
  auto d = DecodeAuto(
      "\xEF\xBB\xBF"
      "canci\xC3\xB3n");
  EXPECT_EQ(d.encoding, TextEncoding::Utf8);
  // The byte-order mark decides nothing here beyond being valid UTF-8 and is left out of the text.
  EXPECT_EQ(d.text, U"canción");
  d = DecodeAuto("canci\xF3n");
  EXPECT_EQ(d.encoding, TextEncoding::Cp1252);
  EXPECT_EQ(d.text, U"canción");
  d = DecodeAuto("plain");
  EXPECT_EQ(d.encoding, TextEncoding::Utf8);
}

TEST(LetterCase, FoldsWindows1252PairsAndUnicodeBeyond) {
  const std::pair<char32_t, char32_t> folds[] = {
      {U'A', U'a'}, {U'Z', U'z'}, {U'À', U'à'}, {U'Þ', U'þ'}, {U'×', U'×'}, {U'Š', U'š'},
      {U'Œ', U'œ'}, {U'Ž', U'ž'}, {U'Ÿ', U'ÿ'}, {U'ß', U'ß'}, {U'Ж', U'ж'}, {U'3', U'3'},
  };
  for (auto [from, to] : folds) EXPECT_EQ(FoldCase(from), to) << static_cast<unsigned>(from);
  EXPECT_TRUE(IsCapitalLetter(U'Ñ'));
  EXPECT_TRUE(IsSmallLetter(U'ñ'));
  EXPECT_FALSE(IsCapitalLetter(U'3'));
  EXPECT_FALSE(IsSmallLetter(U'{'));
  EXPECT_EQ(Cp1252Capital(U'š'), U'Š');
  EXPECT_EQ(Cp1252Capital(U'ÿ'), U'Ÿ');
  EXPECT_EQ(Cp1252Capital(U'÷'), U'÷');
  EXPECT_EQ(Cp1252Small(U'×'), U'×');
}

// Latin-1 is answered by table: every character there agrees with the
// letters' own pairs, the sign µ folds out of Latin-1 as Unicode folds it,
// and the first characters past it are still searched.
TEST(LetterCase, Latin1ByTableAgreesWithTheLettersPairs) {
  for (char32_t c = 0; c < 0x180; ++c) {
    // D7 and F7 are the signs × and ÷ in the midst of the letters, so they are neither capital nor
    // small; ß (DF) and ÿ (FF) are small but have no capital 32 below them.
    const bool capital = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    const bool small = (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || c == 0xB5;
    if (c < 0x100) {
      EXPECT_EQ(IsCapitalLetter(c), capital) << static_cast<unsigned>(c);
      EXPECT_EQ(IsSmallLetter(c), small) << static_cast<unsigned>(c);
      if (capital) {
        EXPECT_EQ(FoldCase(c), c + 32) << static_cast<unsigned>(c);
      } else if (c != 0xB5) {
        EXPECT_EQ(FoldCase(c), c) << static_cast<unsigned>(c);
      }
    } else if (c % 2 == 0 && c >= 0x100 && c < 0x130) {  // Latin Extended-A pairs: capital, then small
      // Capital and small alternate here, 100 then 101. The check ends before 130, the dotted
      // capital I, which has no such neighbour.
      EXPECT_EQ(FoldCase(c), c + 1) << static_cast<unsigned>(c);
    }
  }
  EXPECT_EQ(FoldCase(0xB5), char32_t{0x3BC});
}

TEST(AccentFold, FoldsTheTableWithoutRegardToCase) {
  // Capitals come out small, so Á gives a, and ñ loses its tilde, but ä, ü and ç are outside the
  // table and stay.
  const std::u32string from = U"áàãéíóõñúýÁÀÃÉÍÓÕÑÚÝäüç";
  const std::u32string to = U"aaaeioonuyaaaeioonuyäüç";
  for (std::size_t i = 0; i < from.size(); ++i) EXPECT_EQ(FoldAccent(from[i]), to[i]) << i;
}

}  // namespace
}  // namespace parlavo
