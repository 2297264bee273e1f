// The word senses' table: a word's forms found with their number, the
// regular plurals of both languages, the technical words and shapes, and
// the files that are not a table, named with the line at fault.
#include "dictionary/word_senses.h"

#include <gtest/gtest.h>

#include <string>

#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

// These are directions, named by the language of the typed word.
constexpr Direction kEs = Direction::SpanishToEnglish, kEn = Direction::EnglishToSpanish;

// The line is put behind the header by the test, so each row has a table with one word and can't
// be helped by another row's line.
struct FormRow {
  const char* name;
  const char* line;  // after the header
  Direction direction;
  const char* typed;  // folded
  bool found, plural;
  const char* sense;  // the first sense as the form's number asks; "" when not found
};

// A slash separates singular and plural, "-" says there is no plural, and "_" stands for a space.
// Without a slash the plural is made by rule on both sides: "cities" finds "city", and "ciudad"
// gives "ciudades". Spanish endings may change the stem, as "pez" to "peces" and "camión" to
// "camiones".
const FormRow kFormRows[] = {
    {"a word as listed", "en-es key/keys llave/llaves", kEn, "key", true, false, "llave"},
    {"its plural as listed", "en-es key/keys llave/llaves", kEn, "keys", true, true, "llaves"},
    {"the other direction does not find it", "en-es key/keys llave/llaves", kEs, "key", false, false, ""},
    {"an English plural in s", "en-es key llave", kEn, "keys", true, true, "llaves"},
    {"in es", "en-es box caja", kEn, "boxes", true, true, "cajas"},
    {"in ies", "en-es city ciudad", kEn, "cities", true, true, "ciudades"},
    {"a Spanish z makes ces", "en-es fish pez", kEn, "fishes", true, true, "peces"},
    {"a Spanish accent goes before es", "en-es truck cami\xC3\xB3n", kEn, "trucks", true, true, "camiones"},
    {"a Spanish plural in s", "es-en mesa table", kEs, "mesas", true, true, "tables"},
    {"a plural of none matches only the word",
     "es-en ma\xC3\xB1"
     "ana/- tomorrow/-",
     kEs,
     "ma\xC3\xB1"
     "anas",
     false, false, ""},
    {"a space in a sense", "en-es nut fruto_seco/frutos_secos", kEn, "nuts", true, true, "frutos secos"},
    {"a word in capitals is found folded", "en-es KEY llave", kEn, "key", true, false, "llave"},
};

class WordSensesForms : public ::testing::TestWithParam<FormRow> {};

TEST_P(WordSensesForms, FindsAWordsFormsWithTheirNumber) {
  const FormRow& row = GetParam();
  WordSenses senses;
  ASSERT_TRUE(WordSenses::FromBytes(std::string("parlavo word senses 1\n") + row.line + "\n", senses).ok());
  // Starts as the opposite of what is expected, so the check below passes only if Find really sets
  // it.
  bool plural = !row.plural;
  const WordSenses::Word* word = senses.Find(row.direction, U32(row.typed), plural);
  // ASSERT compares before the early return, so a row that expects no word ends here and one that
  // expects a word never goes on with a null pointer.
  ASSERT_EQ(word != nullptr, row.found);
  if (!word) return;
  EXPECT_EQ(plural, row.plural);
  const WordSenses::Sense& sense = word->senses.front();
  // The sense follows the number of the typed form: "keys" asks for "llaves", "key" for "llave".
  EXPECT_EQ(U8(plural ? sense.plural : sense.singular), row.sense);
}

INSTANTIATE_TEST_SUITE_P(WordSenses, WordSensesForms, ::testing::ValuesIn(kFormRows), test::ByName());

// Lines of one sense gather their cues; "*" marks the everyday sense.
TEST(WordSenses, ASensesCuesMayTakeMoreThanOneLine) {
  WordSenses senses;
  // The first and third lines both give "tecla" and become one sense with the cues "press", "the"
  // and "f1" in that order; "llave" in between stays second. "<" puts a cue before the word and
  // ">" after it. The "*" on the later line marks the whole sense.
  ASSERT_TRUE(WordSenses::FromBytes("parlavo word senses 1\r\nen-es key tecla press <the\r\nen-es key llave door\r\n"
                                    "en-es key tecla >f1 *\r\n",
                                    senses)
                  .ok());
  bool plural = false;
  const WordSenses::Word* word = senses.Find(kEn, U"key", plural);
  ASSERT_NE(word, nullptr);
  ASSERT_EQ(word->senses.size(), 2u);
  const WordSenses::Sense& tecla = word->senses[0];
  ASSERT_EQ(tecla.cues.size(), 3u);
  EXPECT_EQ(tecla.cues[1].word, U"the");
  EXPECT_EQ(tecla.cues[1].where, WordSenses::Where::Before);
  EXPECT_EQ(tecla.cues[2].where, WordSenses::Where::After);
  EXPECT_TRUE(tecla.everyday);
  EXPECT_FALSE(word->senses[1].everyday);
}

struct TechnicalRow {
  const char* name;
  Direction direction;
  const char* word;
  bool technical;
};

// Only "file" is listed, so the others are judged by shape: a slash or dot inside the word, or a
// letter with a digit as in "f3". Digits alone and a dot at the end don't count. A listed word
// counts in its own language only, and its plural with it.
const TechnicalRow kTechnicalRows[] = {
    {"a word listed", kEn, "file", true},
    {"its plural", kEn, "files", true},
    {"in the other language's list only", kEs, "file", false},
    {"an everyday word", kEn, "door", false},
    {"a path", kEn, "etc/fstab", true},
    {"a file's name", kEn, "fstab.d", true},
    {"a key's name", kEn, "f3", true},
    {"a number alone", kEn, "2027", false},
    {"a mark at the end is none inside", kEn, "door.", false},
};

class WordSensesTechnical : public ::testing::TestWithParam<TechnicalRow> {};

TEST_P(WordSensesTechnical, TellsASoftwareWord) {
  const TechnicalRow& row = GetParam();
  WordSenses senses;
  // A table that holds technical words and no senses is a valid one.
  ASSERT_TRUE(WordSenses::FromBytes("parlavo word senses 1\ntechnical en file\n", senses).ok());
  EXPECT_EQ(senses.IsTechnical(row.direction, U32(row.word)), row.technical);
}

INSTANTIATE_TEST_SUITE_P(WordSenses, WordSensesTechnical, ::testing::ValuesIn(kTechnicalRows), test::ByName());

struct FaultRow {
  const char* name;
  const char* bytes;
  const char* message;
};

const FaultRow kFaultRows[] = {
    {"another file", "english:spanish\n", "its first line is not \"parlavo word senses 1\""},
    {"an empty file", "", "its first line is not \"parlavo word senses 1\""},
    {"not UTF-8", "parlavo word senses 1\nen-es key \xF1\n", "it is not UTF-8 text"},
    {"an unknown direction", "parlavo word senses 1\n# fine\nfr-es key clef\n", "line 3 is not a line of word senses"},
    {"a word without a sense", "parlavo word senses 1\nen-es key\n", "line 2 is not a line of word senses"},
    {"a technical line without a language", "parlavo word senses 1\ntechnical\n",
     "line 2 is not a line of word senses"},
    {"a cue of no word", "parlavo word senses 1\nen-es key llave <\n", "line 2 is not a line of word senses"},
};

class WordSensesFaults : public ::testing::TestWithParam<FaultRow> {};

// The table is filled by a good read first, so that finding it empty afterwards proves the failed
// read cleared it.
TEST_P(WordSensesFaults, NamesWhatIsWrongAndKeepsNothing) {
  const FaultRow& row = GetParam();
  WordSenses senses;
  ASSERT_TRUE(WordSenses::FromBytes("parlavo word senses 1\nen-es door puerta\n", senses).ok());
  const Status status = WordSenses::FromBytes(row.bytes, senses);
  // The message is compared whole, so a change of its wording has to be made in the rows too.
  EXPECT_EQ(status.message(), row.message);
  EXPECT_TRUE(senses.empty());
}

INSTANTIATE_TEST_SUITE_P(WordSenses, WordSensesFaults, ::testing::ValuesIn(kFaultRows), test::ByName());

}  // namespace
}  // namespace parlavo
