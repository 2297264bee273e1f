// The default phrase table's everyday expressions, taken whole before their
// words, both ways: through the batch command with the default dictionary
// and the tables the run reads beside the phrases, as ./run builds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

// One sentence to translate and the exact text it must become; the test adds the line end to both,
// so rows leave it out.
struct IdiomRow {
  const char* name;
  // Handed unchanged to --direction, so it has to be a value that option takes, as "en-es" or
  // "es-en".
  const char* direction;
  const char* text;
  const char* expected;
};

// Most expressions stand in two rows, one each way, with text and expected swapped; a few, such as
// "Muchas gracias.", are checked one way only.
const IdiomRow kIdiomRows[] = {
    {"a greeting into spanish", "en-es", "Good night, Ana.", "Buenas noches, Ana."},
    {"a greeting into english", "es-en", "Buenas noches, Ana.", "Good night, Ana."},
    {"a farewell into spanish", "en-es", "See you later.", "Hasta luego."},
    {"a farewell into english", "es-en", "Hasta luego.", "See you later."},
    {"thanks into spanish", "en-es", "Thank you very much.", "Muchas gracias."},
    {"a place and a frequency into spanish", "en-es", "We eat at home every day.", "Comemos en casa todos los días."},
    {"a place and a frequency into english", "es-en", "Comemos en casa todos los días.", "We eat at home every day."},
    {"a frequency and a means into spanish", "en-es", "From time to time I go by train.",
     "De vez en cuando voy en tren."},
    {"a frequency and a means into english", "es-en", "De vez en cuando voy en tren.",
     "From time to time I go by train."},
    {"tener que keeps its person into english", "es-en", "A veces tenemos que trabajar.", "Sometimes we have to work."},
    {"the hour into spanish", "en-es", "The shop opens at ten.", "La tienda abre a las diez."},
    {"the hour into english", "es-en", "La tienda abre a las diez.", "The shop opens at ten."},
    {"a compound noun with its article into spanish", "en-es", "We swim in the swimming pool.",
     "Nadamos en la piscina."},
    {"the weather and the time of day into english", "es-en", "Hace frío por la noche.", "It is cold at night."},
};

class DefaultPhrasesTest : public ::testing::TestWithParam<IdiomRow> {};

TEST_P(DefaultPhrasesTest, AnEverydayExpressionIsTakenWhole) {
  // The word classes, the tagger's table and the word forms are read beside the phrases.
  const std::vector<std::pair<std::filesystem::path, const char*>> tables = {
      {PARLAVO_DEFAULT_PHRASES, "phrases"},
      {PARLAVO_DEFAULT_WORD_CLASSES, "word-classes"},
      {PARLAVO_DEFAULT_TAGGER, "word-tagger"},
      {DEFAULT_WORD_FORMS, "word-forms"}};
  // The dictionary is named to the command by its own path, so it is only checked here and not
  // copied.
  if (!std::filesystem::exists(PARLAVO_DEFAULT_INDEX))
    GTEST_SKIP() << "no default dictionary: ./run builds it in build/";
  // Gathers the four tables in one folder under fixed names: only the phrases are named on the
  // command line, so the other three must lie beside them under the names they are looked up by.
  test::TemporaryFolder folder;
  for (const auto& [built, name] : tables) {
    // GTEST_SKIP returns from the test body, so one absent table skips the row before the command
    // can run with an incomplete set.
    if (!std::filesystem::exists(built)) GTEST_SKIP() << "no default " << name << ": ./run builds it in build/";
    std::filesystem::copy_file(built, folder.path() / name);
  }
  std::istringstream in(std::string(GetParam().text) + "\n");
  std::ostringstream out, err;
  // The rows expect their commas and full stops back, hence --keep-punctuation. A nonzero result
  // ends the test here and shows the command's error text, before any output is compared.
  ASSERT_EQ(RunBatchCommand({"--index", PARLAVO_DEFAULT_INDEX, "--phrases", (folder.path() / "phrases").string(),
                             "--direction", GetParam().direction, "--keep-punctuation"},
                            in, out, err, {}),
            0)
      << err.str();
  EXPECT_EQ(out.str(), std::string(GetParam().expected) + "\n");
}

// Each row runs as a test of its own, and gtest needs the generated names to be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(Idioms, DefaultPhrasesTest, ::testing::ValuesIn(kIdiomRows), test::ByName());

}  // namespace
}  // namespace parlavo
