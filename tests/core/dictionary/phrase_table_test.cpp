#include "dictionary/phrase_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace parlavo {
namespace {

// Lines that end in a lone CR are lines too: every one is taken, and a
// phrase the table lacks is looked up to an end (the table was sized by
// its line feeds alone, filled to its last slot, and the lookup never ended).
TEST(PhraseTable, TakesLinesEndedByALoneCrAndEndsTheLookupOfAMissingPhrase) {
  const PhraseTable table = PhraseTable::FromBytes("good night:buenas noches\rthank you:gracias\rsee you:hasta luego");
  EXPECT_EQ(table.size(), 3u);
  const std::array<std::u32string_view, 2> thanks{U"thank", U"you"}, missing{U"good", U"morning"};
  EXPECT_TRUE(table.Find(Direction::EnglishToSpanish, thanks));
  EXPECT_FALSE(table.Find(Direction::EnglishToSpanish, missing));
  EXPECT_FALSE(table.MayStart(Direction::SpanishToEnglish, U"adiós"));
}

}  // namespace
}  // namespace parlavo
