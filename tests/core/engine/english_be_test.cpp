// From English, the rules over a sentence for "be", "have" and the little
// words before a noun phrase, in every run alike: the reference run, the
// streamed run at every cut and the threaded run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "core/engine/every_run.h"
#include "engine/word_places.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

// Entries read English:Spanish and end in \r\n. The literals join into one text, so an entry may
// run over two of them, as they:ellos does. Several rows expect a word that the entry alone would
// not give: hungry is famélico here but hambre in its rows, born is nato but comes out as nació,
// and open is abrir but comes out as abierta. Changing such an entry to the expected word would
// let its row pass without the rule.
constexpr const char* kDictionary =
    "am:soy\r\nis:es\r\nare:son\r\nwas:era\r\nwere:eran\r\nthere:allí\r\nhere:aquí\r\nthe:el\r\na:un\r\n"
    "house:casa\r\nhouses:casas\r\ndoor:puerta\r\ntown:pueblo\r\nnot:no\r\nno:no\r\nand:y\r\nbig:grande\r\n"
    "open:abrir\r\ntired:cansado\r\nhungry:famélico\r\ncold:frío\r\nvery:muy\r\nwindy:ventoso\r\nit:lo\r\n"
    "twenty:veinte\r\nyears:años\r\nold:viejo\r\nthree:tres\r\ndays:días\r\nago:hace\r\nhave:tener\r\n"
    "has:tiene\r\nhad:tuvo\r\nlost:perdido\r\ntried:probó\r\nnever:nunca\r\nused:usado\r\nto:a\r\nlive:vivir\r\n"
    "my:mi\r\nnear:cerca\r\nof:de\r\ngoing:yendo\r\nbeen:sido\r\nborn:nato\r\nhe:él\r\nshe:ella\r\nthey:"
    "ellos\r\nworking:"
    "trabajando\r\nthere's:"
    "hay\r\nabove:encima\r\nbefore:antes\r\nby:por\r\nI:yo\r\nwe:nosotros\r\n";
// A line gives the language, the word and its class, then gender and number for a Spanish noun, or
// a Spanish lemma for some English verbs. The verb tried carries probar because the dictionary has
// just the finished form probó, which is no infinitive to cut an ending from. The gender of casa
// is what lets rows expect la casa and una casa while the dictionary says el and un.
constexpr const char* kClasses =
    "en am v\nen is v\nen are v\nen was v\nen were v\nen house n\nen houses n\nen door n\nen town n\nen big adj\nen "
    "open adj\nen tired adj\nen hungry adj\n"
    "en cold adj\nen going v\nen have v tener\nen has v\nen had v\nen live v vivir\nen lost v\nen used v\nen tried v "
    "probar\n"
    "es casa n f sg\nes puerta n f sg\nes pueblo n m sg\n";
// Spanish conjugations cut short (ser, estar, tener, hacer, haber, and a
// verb of each ending with its participle and imperfect), and the English
// verbs' forms.
constexpr const char* kForms =
    "parlavo word forms 1\n"
    "p v.inf:0: v.pp.m.sg:3:sido v.pri.p1.sg:3:soy v.pri.p3.sg:3:es v.pri.p1.pl:3:somos v.pri.p3.pl:3:son "
    "v.pii.p1.sg:3:era "
    "v.pii.p3.sg:3:era v.pii.p1.pl:3:éramos v.pii.p3.pl:3:eran\n"  // 0
    "p v.inf:0: v.pp.m.sg:2:ado v.pri.p1.sg:2:oy v.pri.p3.sg:2:á v.pri.p1.pl:2:amos v.pri.p3.pl:2:án v.pii.p1.sg:2:aba "
    "v.pii.p3.sg:2:aba v.pii.p1.pl:2:ábamos v.pii.p3.pl:2:aban\n"  // 1
    "p v.inf:0: v.pri.p1.sg:3:ngo v.pri.p3.sg:4:iene v.pri.p1.pl:2:emos v.pri.p3.pl:4:ienen v.pii.p1.sg:2:ía "
    "v.pii.p3.sg:2:ía v.pii.p1.pl:2:íamos v.ifi.p1.sg:4:uve v.ifi.p3.sg:4:uvo\n"                            // 2
    "p v.inf:0: v.pri.p3.sg:2:e v.pii.p3.sg:2:ía\n"                                                         // 3
    "p v.inf:0: v.pri.p1.sg:5:he v.pri.p3.sg:5:ha v.pri.p1.pl:5:hemos v.pii.p1.sg:2:ía v.pii.p3.sg:2:ía\n"  // 4
    "p v.inf:0: v.pp.m.sg:2:ido v.pii.p3.sg:2:ía\n"                                                         // 5
    "p v.inf:0: v.pp.m.sg:2:ado v.ifi.p3.sg:2:ó v.pii.p1.pl:2:ábamos v.ger:2:ando\n"                        // 6
    "p v.inf:0: v.pri.p1.pl:2:imos v.pii.p1.pl:2:íamos v.pp.m.sg:2:ido\n"                                   // 7
    "p v.inf:0: v.pp.m.sg:3:ierto\n"                                                                        // 8
    "p v.inf:0: v.pres:0: v.pri.p3.sg:2:s v.past:2:d v.pp:2:d\n"                                            // 9
    "p v.inf:0: v.pres:0: v.past:1:t v.pp:1:t\n"                                                            // 10
    "p v.inf:0: v.pres:0: v.past:1:ied v.pp:1:ied\n"                                                        // 11
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:0:d v.pp:0:d\n"                                            // 12
    "p adj:0:\n"                                                                                            // 13
    "p v.inf:0: v.ifi.p1.sg:2:í v.ifi.p3.sg:2:ió v.ifi.p3.pl:2:ieron\n"                                     // 14
    "p v.inf:0: v.pp:0:en v.pri.p3.sg:2:is\n"                                                               // 15
    "p v.inf:0: v.pri.p1.pl:2:vamos v.pri.p3.pl:2:van v.ger:2:yendo\n"                                      // 16
    "p v.inf:0: v.ger:0:ing\n"                                                                              // 17
    "\n"
    "es cansado 13\nes frío 13\nes ser 0\nes estar 1\nes tener 2\nes hacer 3\nes haber 4\nes perder 5\nes probar 6\nes "
    "vivir 7\nes abrir 8\nes ir 16\nen go 17\nes nacer 14\nes trabajar 6\nen be 15\n"
    "en have 9\nen lose 10\nen try 11\nen live 12\n";

struct BeRow {
  // Goes into the failure messages as the case's context and sets the row apart in the test list,
  // so it must differ from the other rows' names.
  const char* name;
  // True where a mark matters to the row: it makes the question, closes the sentence after old, or
  // stands between there and is so that they must not join.
  bool keep_punctuation;
  // UTF-8 here; the test turns it into code points before any run sees it.
  const char* text;
  // Compared whole, so capitals, accents and blanks count as much as the words.
  const char* expected;
};

const BeRow kBeRows[] = {
    // there is, there was
    {"there is is hay", false, "there is a house", "hay una casa"},
    {"there was is había, and its capital stays", false, "There was a house", "Había una casa"},
    {"there is not is no hay", false, "there is not a house", "no hay una casa"},
    {"and there's no", false, "there's no house", "no hay casa"},
    {"a question's is there", true, "Is there a house?", "¿Hay una casa?"},
    {"not across a kept mark", true, "there, is a house. there is a house.", "allí, es una casa. hay una casa."},
    // ser and estar
    {"a place is estar's", false, "we are here", "estamos aquí"},
    {"a state is estar's, agreeing with its noun; a quality stays ser's", false,
     "the house is big and the door is open", "la casa es grande y la puerta está abierta"},
    {"the be keeps its number where the noun before it is another's", false, "the door of the houses is here",
     "la puerta de las casas está aquí"},
    {"a state agrees with a plural pronoun", false, "we were very tired", "estábamos muy cansados"},
    {"she gives the state her gender", false, "she was tired", "estaba cansada"},
    {"been and a state is estado's", false, "we have been tired", "hemos estado cansados"},
    {"been and a gerund", false, "we have been working", "hemos estado trabajando"},
    {"born is nacer's preterite, in the subject's person", false, "he was born and they were born", "nació y nacieron"},
    {"a state before by is a passive's, ser's", false, "we are tired by the door", "somos cansado por la puerta"},
    // tener and hacer
    {"hunger is tener's", false, "I am hungry", "Tengo hambre"},
    {"very hungry is much hunger", false, "we were very hungry", "teníamos mucha hambre"},
    {"a person's cold is tener's, a thing's estar's", false, "I am cold and the house is cold",
     "Tengo frío y la casa está fría"},
    {"an age is tener's, and old goes before the closing mark", true, "I am twenty years old.", "Tengo veinte años."},
    {"the weather after it is hacer's", false, "It is windy and it was cold", "Hace viento y hacía frío"},
    {"ago is hace before its time", false, "Three days ago", "Hace tres días"},
    // haber
    {"have and a participle is haber's", false, "I have lost the house", "He perdido la casa"},
    {"has, and a participle made of the verb's lemma", false, "the house has tried", "la casa ha probado"},
    {"had is the pluperfect", false, "I had lost", "Había perdido"},
    {"never goes before haber, and takes the capital", false, "We have never tried", "Nunca hemos probado"},
    {"used to is the imperfect", false, "we used to live here", "vivíamos aquí"},
    {"have to is tener que", false, "I had to live here", "Tuve que vivir aquí"},
    {"going to is ir a", false, "we are going to live here", "vamos a vivir aquí"},
    {"and going to a place is ir's", false, "we are going to the town", "vamos al pueblo"},
    // before a noun phrase
    {"a possessive takes its noun's number", false, "my houses", "mis casas"},
    {"near takes de, joined to el", false, "near the house and near the town", "cerca de la casa y cerca del pueblo"},
    {"and before a name", false, "near Madrid", "cerca de Madrid"},
    {"but not inside a noun phrase", false, "the above house", "el encima casa"},
    {"before a noun alone, a word of time takes de, one of place none", false, "near houses and before houses",
     "cerca casas y antes de casas"},
};

// Serves both the table's tests and the plain TEST_F below. GetParam works just in the former: a
// TEST_F has no row, and GoogleTest stops the program if it asks for one.
class EnglishBeTest : public ::testing::TestWithParam<BeRow> {
 protected:
  // Parses both tables anew at each call. If kForms does not read, that is a failed expectation
  // and not a stop, so wrong translations reported after it may have that one cause.
  static RunOptions Options(bool keep_punctuation) { return test::RuleOptions(kClasses, kForms, keep_punctuation); }
  // GoogleTest makes a new fixture object for each test, so every row parses its own dictionary
  // and none can disturb another's.
  const Dictionary dictionary_ = test::DictionaryOf(kDictionary);
};

// The cuts run from one code point up to the whole text, so "my houses", nine long, is streamed
// nine times, and a long row costs far more than a short one. The first cut that gives a wrong
// text ends the helper, so the larger cuts and the threaded run are then not tried for that row.
TEST_P(EnglishBeTest, EveryRunGivesTheVerbsAndLittleWords) {
  const BeRow& row = GetParam();
  test::ExpectEveryRunGives(dictionary_, Direction::EnglishToSpanish, Options(row.keep_punctuation), U32(row.text),
                            row.expected, row.name);
}

// A new row in kBeRows becomes a test of its own with no other change. Row names hold blanks and
// apostrophes, which GoogleTest does not allow in a test's name, hence the name generator as last
// argument.
INSTANTIATE_TEST_SUITE_P(EnglishBe, EnglishBeTest, ::testing::ValuesIn(kBeRows), test::ByName());

// A word that goes at a sentence's end leaves its place inside the
// translation, in order with the others, as the window shows them.
TEST_F(EnglishBeTest, AWordThatGoesLastKeepsItsPlaceInsideTheTranslation) {
  for (const char* text : {"there is not", "I am twenty years old", "he was born", "we are going"}) {
    const PlacedTranslation placed =
        TranslateWithPlaces(dictionary_, U32(text), Direction::EnglishToSpanish, Options(false));
    // Where the previous word's place ended. A place may begin right there, which allows an empty
    // one, but not before it, which rules out overlaps and places out of order.
    std::size_t last_end = 0;
    for (const WordPlace& place : placed.places) {
      EXPECT_GE(place.begin, last_end) << text << ": " << U8(place.word);
      // Catches a last word that went but still points past the end of the shortened translation.
      EXPECT_LE(place.end, placed.translation.size()) << text << ": " << U8(place.word);
      last_end = place.end;
    }
    // One place for each source word, even for those that left no text. Words are counted as
    // blanks plus one, so "there is not" has two blanks and needs three places; a sentence added
    // here must have single blanks and none at its ends. The cast is there because std::count
    // gives a signed number and size() an unsigned one.
    EXPECT_EQ(placed.places.size(), static_cast<std::size_t>(std::count(text, text + std::strlen(text), ' ') + 1))
        << text;
  }
}

}  // namespace
}  // namespace parlavo
