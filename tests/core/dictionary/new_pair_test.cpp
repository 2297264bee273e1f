/*
 * Checks the rules a new English and Spanish pair must pass before it is stored, and the line it
 * is then written as. CheckNewPair reports one problem, the first in its order of rules, so
 * several rows break two rules at once to fix that order. EntryLine turns a pair into the text of
 * one line of the file.
 */
#include "dictionary/new_pair.h"

#include <gtest/gtest.h>

#include "reference/translation_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

struct PairRow {
  const char* name;
  const char* english;
  const char* spanish;
  PairProblem problem;
  // The character that cannot be stored, set only in the row for that problem. The other rows
  // leave it 0, and the test then requires the check to report 0 too.
  char32_t character = 0;
};

class NewPairTest : public ::testing::TestWithParam<PairRow> {};

// Both fields are compared in every row, so a problem reported with a stray character fails as
// well.
TEST_P(NewPairTest, FollowsTheRulesInOrder) {
  const PairRow& row = GetParam();
  const PairCheck check = CheckNewPair(U32(row.english), U32(row.spanish));
  EXPECT_EQ(check.problem, row.problem);
  EXPECT_EQ(check.character, row.character);
}

// Spaces at the ends are ignored, so " rocket " is one word, and a pair is refused as phrases only
// when both sides still hold a space inside. An empty field is reported before phrases, and
// phrases before a control character: "a b\n" with "c d" is kMoreThanOneWord. A colon is refused
// only on the English side, because a line is split at its first colon: "ratio:a:b" reads back as
// "ratio" and "a:b". The euro sign passes because Windows-1252 has a byte for it, unlike ж.
INSTANTIATE_TEST_SUITE_P(
    NewPair, NewPairTest,
    ::testing::Values(PairRow{"a plain pair", "tree", "árbol", PairProblem::kNone},
                      PairRow{"one side may hold a space", "ice cream", "helado", PairProblem::kNone},
                      PairRow{"english empty", "", "hola", PairProblem::kEmptyField},
                      PairRow{"spanish empty", "hello", "", PairProblem::kEmptyField},
                      PairRow{"english only spaces", " ", "gato", PairProblem::kEmptyField},
                      PairRow{"spanish only spaces", "cat", "   ", PairProblem::kEmptyField},
                      PairRow{"a colon in the english word", "in:out", "dentro", PairProblem::kColonInEnglish},
                      PairRow{"a colon in the spanish word is its own", "ratio", "a:b", PairProblem::kNone},
                      PairRow{"spaces at the ends", " rocket ", "cohete  ", PairProblem::kNone},
                      PairRow{"words on one side only", "two words", "dos", PairProblem::kNone},
                      PairRow{"phrases once trimmed", " good day ", " buen día", PairProblem::kMoreThanOneWord},
                      PairRow{"empty before two phrases", "a b", "", PairProblem::kEmptyField},
                      PairRow{"two phrases", "good day", "buen día", PairProblem::kMoreThanOneWord},
                      PairRow{"phrases before a control character", "a b\n", "c d", PairProblem::kMoreThanOneWord},
                      PairRow{"line feed", "dog\n", "perro", PairProblem::kControlCharacter},
                      PairRow{"tab", "dog", "pe\trro", PairProblem::kControlCharacter},
                      PairRow{"C1 control", "dog\u0085", "perro", PairProblem::kControlCharacter},
                      PairRow{"line separator", "dog", "perro\u2028", PairProblem::kControlCharacter},
                      PairRow{"paragraph separator", "dog\u2029", "perro", PairProblem::kControlCharacter},
                      PairRow{"outside the code page", "beetle", "жук", PairProblem::kNotStorable, U'ж'},
                      PairRow{"euro sign is storable", "euro", "€", PairProblem::kNone}),
    test::ByName());

// The spaces around each side are trimmed while those inside stay, so the stored line matches what
// the check judged. The CR LF belongs to the result, so lines can be joined without adding
// anything between them.
TEST(NewPair, EntryLineIsOneLineOfTheFile) {
  EXPECT_EQ(U8(EntryLine(U"tree", U"árbol")), "tree:árbol\r\n");
  EXPECT_EQ(U8(EntryLine(U" rocket ", U"cohete  ")), "rocket:cohete\r\n");
  EXPECT_EQ(U8(EntryLine(U"two words", U" dos")), "two words:dos\r\n");
}

}  // namespace
}  // namespace parlavo
