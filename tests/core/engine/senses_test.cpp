// The sense the sentence needs, in every run alike: a word of the word
// senses' table takes the sense its sentence's words point to, or the
// everyday one where nothing in the sentence is software's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/file_bytes.h"
#include "core/engine/every_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;

// The dictionary's first line is the technical sense, as the default one's is.
constexpr const char* kDictionary =
    "key:tecla\r\nkey:llave\r\ndoor:puerta\r\nthe:el\r\nof:de\r\npress:pulsar\r\nand:y\r\nfile:archivo\r\n"
    "check:comprobar\r\nglasses:vasos\r\nmy:mi\r\nwater:agua\r\ntable:tablero\r\nmorning:ma\xC3\xB1"
    "ana\r\nthe:la\r\nlive:vivo\r\nin:en\r\na:un\r\nfloor:piso\r\n";
// Words that only the senses table supplies need a class too. "cuenta" is feminine here, which
// lets "the check" become "la cuenta", and "gafas" is plural, which turns "mi" into "mis".
constexpr const char* kClasses =
    "es tecla n f sg\nes llave n f sg\nes puerta n f sg\nes archivo n m sg\nes cuenta n f sg\nes gafas n f pl\n"
    "es vasos n m pl\nes agua n f sg\nes tablero n m sg\nen key n\nen door n\nen file n\nen glasses n\n";
// A line gives direction, word, translation and cues, with a dash where there is no plural. "<the"
// wants the cue just before, ">of" just after, a bare word anywhere in the sentence, and the star
// marks the everyday sense. The literals break off after \xB1 because a hex escape takes in every
// hex digit that follows, and the a of "ana" is one.
constexpr const char* kSenses =
    "parlavo word senses 1\n"
    "# a comment, and a blank line\n\n"
    "technical en file\n"
    "en-es key/keys tecla/teclas press\n"
    "en-es key/keys llave/llaves door *\n"
    "en-es check comprobar/-\n"
    "en-es check cuenta/cuentas <the\n"
    "en-es glasses/- vaso/vasos >of\n"
    "en-es glasses/- gafa/gafas *\n"
    "en-es table mesa/mesas *\n"
    "es-en ma\xC3\xB1"
    "ana/- morning/mornings <la\n"
    "es-en ma\xC3\xB1"
    "ana/- tomorrow/- *\n"
    "es-en piso/pisos floor/floors\n"
    "es-en piso/pisos apartment/apartments vivo\n";

struct SenseRow {
  const char* name;
  Direction direction;
  const char* text;
  const char* expected;
};

constexpr Direction kEs = Direction::SpanishToEnglish, kEn = Direction::EnglishToSpanish;

// Each row holds a word whose sense changes: a rule that does nothing fails them all.
const SenseRow kSenseRows[] = {
    {"a cue anywhere in the sentence chooses its sense", kEn, "the key of the door", "la llave de la puerta"},
    {"a cue of the first sense keeps it", kEn, "press the key. the key", "pulsar la tecla la llave"},
    {"a software word keeps the first sense in its sentence only", kEn, "the key and the file. the key",
     "la tecla y el archivo la llave"},
    {"so does a word of software's shape", kEn, "the key F3. the key", "la tecla F3 la llave"},
    {"the plural and the case stay", kEn, "KEYS. Keys", "LLAVES Llaves"},
    {"a cue just before, and the article takes the noun's gender", kEn, "the check", "la cuenta"},
    {"a cue just before is no cue elsewhere", kEn, "check the file. the check", "comprobar el archivo la cuenta"},
    {"a cue just after, and the determiner takes the noun's number", kEn, "glasses of water. my glasses",
     "vasos de agua mis gafas"},
    {"a translation the table does not know stays", kEn, "the table. the key", "el tablero la llave"},
    {"from Spanish, a cue just before, and the everyday sense", kEs,
     "Ma\xC3\xB1"
     "ana. la ma\xC3\xB1"
     "ana",
     "Tomorrow the morning"},
    {"a and an follow the new sense", kEs, "vivo en un piso", "live in an apartment"},
};

class SensesTest : public ::testing::TestWithParam<SenseRow> {
 protected:
  // The function returns a value, so it has to check with EXPECT: a failing ASSERT returns without
  // one and would not compile here.
  static RunOptions Options() {
    RunOptions options;
    options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(kClasses));
    // The table is made non-const because FromBytes fills it through a reference; it is handed to
    // the options only once filled.
    auto senses = std::make_shared<WordSenses>();
    EXPECT_TRUE(WordSenses::FromBytes(kSenses, *senses).ok());
    options.senses = std::move(senses);
    return options;
  }
  const Dictionary dictionary_ = test::DictionaryOf(kDictionary);
};

// In "the key and the file. the key", "file" is listed as technical, so the first key stays
// "tecla". The full stop ends that sentence, and the second key, with nothing of software around
// it, takes the starred "llave".
TEST_P(SensesTest, EveryRunGivesTheSenseTheSentenceNeeds) {
  const SenseRow& row = GetParam();
  test::ExpectEveryRunGives(dictionary_, row.direction, Options(), U32(row.text), row.expected, row.name);
}

INSTANTIATE_TEST_SUITE_P(Senses, SensesTest, ::testing::ValuesIn(kSenseRows), test::ByName());

// The table Parlavo ships, over a dictionary whose first lines are the
// software senses, as the default one's are.
constexpr const char* kShippedDictionary =
    "key:tecla\r\nkey:llave\r\ncar:coche\r\nthe:el\r\nof:de\r\npress:pulsar\r\neat:como\r\nI:yo\r\n"
    "fish:pez\r\nfish:pescado\r\nswims:nada\r\nin:en\r\nriver:r\xC3\xAD"
    "o\r\nflesh:carne\r\nmeat:carne\r\nnot:no\r\n"
    "morning:ma\xC3\xB1"
    "ana\r\nfor:por\r\nthe:la\r\nfile:archivo\r\ninput:entrada\r\nleave:dejad\r\n";
// Both "pez" and "pescado" are masculine singular, so the article cannot give away which of the
// two was chosen; only the noun itself tells.
constexpr const char* kShippedClasses =
    "es tecla n f sg\nes llave n f sg\nes coche n m sg\nes pez n m sg\nes pescado n m sg\nes r\xC3\xAD"
    "o n m sg\nes archivo n m sg\nes entrada n f sg\nen key n\nen car n\nen fish n\nen river n\n";

// "tomorrow" and "entrance" stand in no line of the dictionary above, so these rows pass only if
// the shipped table supplies them. An edit to that table can therefore fail this test with no
// change to the code.
const SenseRow kShippedRows[] = {
    {"from English, the keys of a keyboard and of a car", kEn, "press the key. the keys of the car",
     "pulsar la tecla las llaves del coche"},
    {"fish that is eaten, and fish that swims", kEn, "I eat fish. the fish swims in the river",
     "Yo como pescado el pez nada en el r\xC3\xAD"
     "o"},
    {"from Spanish, meat, tomorrow and the morning", kEs,
     "no como carne. ma\xC3\xB1"
     "ana por la ma\xC3\xB1"
     "ana",
     "not eat meat tomorrow for the morning"},
    {"a software sentence keeps its sense, a cue in another chooses", kEs, "el archivo de entrada. dejad la entrada",
     "the input file leave the entrance"},
};

class ShippedSensesTest : public ::testing::TestWithParam<SenseRow> {
 protected:
  static RunOptions Options() {
    RunOptions options;
    options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(kShippedClasses));
    std::string bytes;
    // The path comes from a macro that must be defined when this is compiled. The file is read
    // again for each row, since Options runs inside each test.
    EXPECT_TRUE(ReadFileBytes(PARLAVO_WORD_SENSES, bytes).ok());
    auto senses = std::make_shared<WordSenses>();
    EXPECT_TRUE(WordSenses::FromBytes(bytes, *senses).ok());
    options.senses = std::move(senses);
    return options;
  }
  const Dictionary dictionary_ = test::DictionaryOf(kShippedDictionary);
};

TEST_P(ShippedSensesTest, GivesTheEverydaySenseOutsideSoftware) {
  const SenseRow& row = GetParam();
  // The rows pass through the same helper as the small table's, so the shipped senses also have to
  // hold in each kind of run.
  test::ExpectEveryRunGives(dictionary_, row.direction, Options(), U32(row.text), row.expected, row.name);
}

// The prefix is the same as for the first suite, but the fixture's name is part of the full test
// name, so the two do not clash.
INSTANTIATE_TEST_SUITE_P(Senses, ShippedSensesTest, ::testing::ValuesIn(kShippedRows), test::ByName());

}  // namespace
}  // namespace parlavo
