// The sense the sentence needs, in every run alike: a word of the word
// senses' table takes the sense its sentence's words point to, or the
// everyday one where nothing in the sentence is software's.
#include <gtest/gtest.h>

#include <memory>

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
constexpr const char* kClasses =
    "es tecla n f sg\nes llave n f sg\nes puerta n f sg\nes archivo n m sg\nes cuenta n f sg\nes gafas n f pl\n"
    "es vasos n m pl\nes agua n f sg\nes tablero n m sg\nen key n\nen door n\nen file n\nen glasses n\n";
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
  static RunOptions Options() {
    RunOptions options;
    options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(kClasses));
    auto senses = std::make_shared<WordSenses>();
    EXPECT_TRUE(WordSenses::FromBytes(kSenses, *senses).ok());
    options.senses = std::move(senses);
    return options;
  }
  const Dictionary dictionary_ = test::DictionaryOf(kDictionary);
};

TEST_P(SensesTest, EveryRunGivesTheSenseTheSentenceNeeds) {
  const SenseRow& row = GetParam();
  test::ExpectEveryRunGives(dictionary_, row.direction, Options(), U32(row.text), row.expected, row.name);
}

INSTANTIATE_TEST_SUITE_P(Senses, SensesTest, ::testing::ValuesIn(kSenseRows), test::ByName());

}  // namespace
}  // namespace parlavo
