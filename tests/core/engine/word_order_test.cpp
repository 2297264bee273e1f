// A noun and its adjective change places between Spanish and English, in
// every run alike: the reference run, the streamed run at every cut, the
// threaded run, and the records the window traces with.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>

#include "core/engine/every_run.h"
#include "engine/parallel_run.h"
#include "engine/streamed_run.h"
#include "reference/translation_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

// An English word with two lines, such as white, gives its first one, blanco; the feminine has to
// come from agreement with the noun. The plurals houses, dogs and systems have no lines, so they
// are found by their singulars. Change and will are listed with nouns, cambio and voluntad, so a
// correct verb in the output shows that a rule replaced the dictionary's word.
constexpr const char* kDictionary =
    "white:blanco\r\nwhite:blanca\r\nhouse:casa\r\nbig:grande\r\ndog:perro\r\nthe:el\r\nthe:la\r\nsun:sol\r\nUSB:"
    "usb\r\n"
    "a:un\r\nof:de\r\nto:a\r\nsystem:sistema\r\nitself:se\r\ncan:puede\r\nfor:para\r\nconfigure:configurar\r\n"
    "do:hacer\r\nnot:no\r\nuse:usar\r\ninstall:instalar\r\nit:lo\r\nwill:voluntad\r\ntype:tipo\r\nbox:caja\r\n"
    "this:este\r\nother:otro\r\ntheir:su\r\nchange:cambio\r\nsame:mismo\r\nfollowing:siguiente\r\n";
// A Spanish noun carries gender and number, which articles and adjectives copy. A Spanish
// infinitive may be followed by its future and conditional, and an English verb by its Spanish
// infinitive: "will change" goes from change to cambiar to cambiará. Install is given colocar
// here, yet "can install" must give instalar, because the dictionary's own word is already an
// infinitive. USB has no line, so its gender is unknown and its article stays el.
constexpr const char* kClasses =
    "es casa n f sg\nes casas n f pl\nes blanca adj\nes blanco adj\nes perro n m sg\nes perros n m pl\nes grande adj\n"
    "es sol n m sg\nes sistema n m sg\nen white adj\nen house n\nen houses n\nen dogs n\nen big adj\nen dog n\nen sun "
    "n\n"
    "es configurar v\nes puede v\nen use v\nen install v\nen can v\nen will v\nen would v\n"
    "es instalar v instalará instalaría\nes tipos n m pl\nes cajas n f pl\n"
    "en change v cambiar\nen install v colocar\nes cambiar v cambiará cambiaría\n"
    "en same adj\nen following adj\nes mismo adj\nes siguiente adj\n";
// Both phrases must leave the expected results as they are without them. "The sun" gives "el sol"
// either way, while in "the following house" the phrase would give "lo siguiente" and has to yield
// to the noun: "la siguiente casa".
constexpr const char* kPhrases = "the sun:el sol\r\nthe following:lo siguiente\r\n";

// One text in one direction, with a single expectation that holds whether or not the phrase table
// is set.
struct OrderRow {
  const char* name;
  Direction direction;
  bool keep_punctuation;
  const char* text;
  // Holds the translation without padding, and with \r\n for each line end.
  const char* expected;
};

// Each name gives the language translated from.
constexpr Direction kEs = Direction::SpanishToEnglish, kEn = Direction::EnglishToSpanish;

// Several rules can act on one text. In "the white houses" the pair is turned round, and casas,
// feminine plural, makes blanco into blancas and el into las. In "sistema de cajas" the two nouns
// change places, "de" disappears and cajas becomes the singular "box", giving "box system". A word
// that is dropped passes its capital on, so "It can install" gives "Puede instalar". A pair uses
// up its words: in "casa blanca grande" the third word finds no noun left and stays last.
const OrderRow kOrderRows[] = {
    {"noun and adjective", kEs, false, "la casa blanca", "the white house"},
    {"the phrase comes first", kEn, false, "the sun", "el sol"},
    {"the capital stays first", kEs, false, "Casa blanca", "White house"},
    {"capitals throughout", kEs, false, "CASA BLANCA", "WHITE HOUSE"},
    {"pairs one after another", kEs, false, "perro grande casa blanca sol", "big dog white house sun"},
    {"a pair takes two words only", kEs, false, "casa blanca grande", "white house big"},
    {"edge marks stay where they were", kEs, true, "(casa blanca)", "(white house)"},
    {"never across a kept mark", kEs, true, "casa, blanca", "house, white"},
    {"never across a tab, which parts fields", kEs, false, "casa\tblanca casa blanca", "house\twhite white house"},
    {"never across a removed mark", kEs, false, "casa, blanca", "house white"},
    {"never across a line end", kEs, false, "casa\nblanca", "house\r\nwhite"},
    {"never across a bracket", kEs, false, "casa (blanca)", "house (white)"},
    {"two nouns stay", kEs, false, "casa perro", "house dog"},
    {"adjective and noun from English", kEn, false, "the white house", "la casa blanca"},
    {"the capital stays first from English", kEn, false, "White house", "Casa blanca"},
    {"an adjective after its noun stays", kEn, false, "house white", "casa blanco"},
    {"a noun before a noun from English", kEn, false, "house dog", "perro de casa"},
    {"a noun before a noun, capital first", kEn, false, "House dog", "Perro de casa"},
    {"the article agrees with the noun said first", kEn, false, "the house dog", "el perro de casa"},
    {"at the end of a line", kEn, false, "big dog\nwhite house\n", "perro grande\r\ncasa blanca\r\n"},
    // The article takes the gender and number of the noun that follows it.
    {"a feminine noun", kEn, false, "the house", "la casa"},
    {"a feminine plural", kEn, false, "The houses", "Las casas"},
    {"a masculine plural", kEn, false, "the dogs", "los perros"},
    {"a plural found by its singular", kEn, false, "the systems", "los sistemas"},
    {"an indefinite article", kEn, false, "a house", "una casa"},
    {"an article before a pair", kEn, false, "the white house", "la casa blanca"},
    // The adjective takes the noun's gender and number.
    {"a feminine noun's adjective", kEn, false, "white house", "casa blanca"},
    {"a feminine plural's adjective", kEn, false, "the white houses", "las casas blancas"},
    {"a masculine plural's adjective", kEn, false, "big dogs", "perros grandes"},
    {"a masculine noun's adjective stays", kEn, false, "white dog", "perro blanco"},
    {"an adjective in capitals", kEn, false, "WHITE HOUSE", "CASA BLANCA"},
    {"de el contracts", kEn, false, "of the system", "del sistema"},
    {"a el contracts", kEn, false, "to the dog", "al perro"},
    {"contractions after words written before", kEn, false, "use it to the dog, use it for a dog of the system",
     "usar lo al perro usar lo para un perro del sistema"},
    {"de la stays", kEn, false, "of the house", "de la casa"},
    {"an article in capitals", kEn, false, "THE HOUSE", "LA CASA"},
    {"an article before an article", kEn, false, "the the house", "el la casa"},
    {"no article across a mark", kEn, true, "the, house", "el, casa"},
    {"an article before a noun and its kept mark", kEn, true, "the house, the houses.", "la casa, las casas."},
    {"no article across a line end", kEn, false, "the\nhouse", "el\r\ncasa"},
    {"a noun of no known gender", kEn, false, "the USB", "el USB"},
    {"a noun before its apostrophe", kEn, false, "the houses' dog", "las casas' perro"},
    {"the article at the text's end", kEn, false, "house the", "casa el"},
    {"Spanish articles stay", kEs, false, "la casa", "the house"},
    // So do the words that go before a noun as an article does, where the noun's gender is known.
    {"this takes the noun's gender", kEn, false, "this house", "esta casa"},
    {"other takes gender and number", kEn, false, "Other houses", "Otras casas"},
    {"a possessive takes the number", kEn, false, "their dogs", "sus perros"},
    {"this before a pair", kEn, false, "this white house", "esta casa blanca"},
    {"this before a noun of no known gender stays", kEn, false, "this USB", "este USB"},
    // The little words their next word decides.
    {"se goes", kEs, false, "se puede", "can"},
    {"se gives its capital", kEs, false, "Se puede instalar", "Can install"},
    {"para before an infinitive", kEs, false, "para configurar", "to configure"},
    {"para before an infinitive, capital", kEs, false, "Para configurar", "To configure"},
    {"para before a noun", kEs, false, "para la casa", "for the house"},
    {"se at a line end stays", kEs, false, "se\npuede", "itself\r\ncan"},
    {"se before a removed mark stays", kEs, false, "se, puede", "itself can"},
    {"se before se", kEs, false, "Se se puede", "Can"},
    {"do before not goes", kEn, false, "do not use", "no usar"},
    {"do gives its capital", kEn, false, "Do not use", "No usar"},
    {"to before a verb", kEn, false, "to install", "para instalar"},
    {"to before an article", kEn, false, "to the house", "a la casa"},
    {"do alone stays", kEn, false, "do use", "hacer usar"},
    {"it before a verb goes", kEn, false, "It can install", "Puede instalar"},
    {"it before a noun stays", kEn, false, "it house", "lo casa"},
    {"you before a verb goes", kEn, false, "You can install", "Puede instalar"},
    {"you before a noun stays", kEn, false, "you house", "you casa"},
    // The adjectives Spanish says first too stay before their noun, and agree.
    {"same stays before its noun", kEn, false, "the same house", "la misma casa"},
    {"following before a plural", kEn, false, "The following dogs", "Los siguientes perros"},
    {"a phrase gives way to the noun", kEn, false, "the following house", "la siguiente casa"},
    {"no pair across a mark", kEn, true, "same, house", "mismo, casa"},
    // A verb after a modal, "to" or "will" is an infinitive.
    {"a verb after can takes its infinitive", kEn, false, "can change", "puede cambiar"},
    {"after to", kEn, false, "to change", "para cambiar"},
    {"after will, the infinitive's future", kEn, false, "will change", "cambiará"},
    {"the future before a kept mark", kEn, true, "will change. will install!", "cambiará. instalará!"},
    {"an infinitive the dictionary gives stays", kEn, false, "can install", "puede instalar"},
    {"the infinitive in the case of the word", kEn, false, "CAN CHANGE", "PUEDE CAMBIAR"},
    {"a modal before a noun", kEn, false, "can house", "puede casa"},
    {"no infinitive across a line end", kEn, false, "can\nchange", "puede\r\ncambio"},
    {"will gives its tense to the verb", kEn, false, "will install", "instalará"},
    {"would gives its tense to the verb", kEn, false, "would install", "instalaría"},
    {"it will, with the capital", kEn, false, "It will install the house", "Instalará la casa"},
    {"will before a noun stays", kEn, false, "will house", "voluntad casa"},
    // From Spanish, a noun, "de" and a noun are one English compound.
    {"a noun, de and a noun", kEs, false, "el sistema de casas", "the house system"},
    {"the compound's first noun is singular", kEs, false, "sistema de cajas", "box system"},
    {"the compound keeps the capital first", kEs, false, "Sistema de casas", "House system"},
    {"the compound in capitals", kEs, false, "SISTEMA DE CASAS", "HOUSE SYSTEM"},
    {"a compound then an adjective", kEs, false, "sistema de casas blanca", "house system white"},
    {"a noun and its adjective before de", kEs, false, "casa blanca de perro", "white house of dog"},
    {"a word that sorts stays", kEs, false, "tipos de casas", "types of houses"},
    {"de before no noun stays", kEs, false, "casa de blanca", "house of white"},
    {"the compound's edge marks stay", kEs, true, "(sistema de casas)", "(house system)"},
    {"no compound across a kept mark", kEs, true, "sistema de, casas", "system of, houses"},
    {"no compound across a line end", kEs, false, "sistema de\ncasas", "system of\r\nhouses"},
    {"no compound into a bracket", kEs, false, "sistema de (casas)", "system of (houses)"},
};

class WordOrderTest : public ::testing::TestWithParam<OrderRow> {
 protected:
  // Sets no word forms, so these rows depend on the classes, the dictionary and, in the second
  // pass, the phrases.
  static RunOptions Options(bool keep_punctuation, bool phrases) {
    RunOptions options;
    options.keep_punctuation = keep_punctuation;
    // The rules learn from the classes what is a noun, an adjective or a verb.
    options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(kClasses));
    if (phrases) options.phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes(kPhrases));
    return options;
  }
  // GoogleTest makes a new fixture object for each test, so each row gets a freshly built
  // dictionary.
  const Dictionary dictionary_ = test::DictionaryOf(kDictionary);
};

TEST_P(WordOrderTest, EveryRunPutsThePairInTheTargetOrder) {
  const OrderRow& row = GetParam();
  // The second pass repeats the row with kPhrases set, against the same expected text.
  for (const bool phrases : {false, true})
    test::ExpectEveryRunGives(dictionary_, row.direction, Options(row.keep_punctuation, phrases), U32(row.text),
                              row.expected, phrases ? "with phrases" : "without phrases");
}

INSTANTIATE_TEST_SUITE_P(WordOrder, WordOrderTest, ::testing::ValuesIn(kOrderRows), test::ByName());

// A phrase that ends in "de" before "the": the two contract however the
// text comes in pieces, each piece's translation taken away as it comes.
TEST(WordOrder, APhraseAndTheArticleAfterItContractAtEveryCut) {
  // Built here and not taken from the fixture, because this test needs a phrase table of its own
  // and runs on one fixed text.
  const Dictionary dictionary = test::DictionaryOf(kDictionary);
  RunOptions options;
  options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(kClasses));
  // The Spanish side ends in "de", so "in addition to the dog" gives "además de" and "el perro",
  // which must join as "además del perro". The contraction changes the end of a phrase that may
  // already have been translated when the article arrives.
  options.phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes("in addition to:adem\xC3\xA1s de\r\n"));
  // A "the" soon after another may not leave the first at a piece's start.
  const std::u32string text = U32("use it for a dog in addition to the dog the dog, use it for a dog of the system");
  // Both kinds of contraction occur: "del perro" joins a phrase and an article, "del sistema" two
  // single words. "El perro" in the middle has no "de" before it and must stay apart.
  const std::string expected =
      "usar lo para un perro adem\xC3\xA1s del perro el perro usar lo para un perro del sistema";
  // The reference run takes the text whole and is checked first. ASSERT ends the test if it
  // differs, since comparing the streamed runs with a wrong expectation would tell nothing.
  TranslationRun reference;
  reference.Start(text, Direction::EnglishToSpanish, options);
  reference.TranslateAll(dictionary);
  // Translation() is compared and not Output(), as the expected text has no padding spaces.
  ASSERT_EQ(U8(reference.Translation()), expected);
  // The cut is the size of the pieces, from single characters up to the entire text at once, so
  // each boundary between two characters is a piece's end for at least one size.
  for (std::size_t cut = 1; cut <= text.size(); ++cut) {
    // A run carries state from piece to piece, so each size starts with a new one.
    StreamedRun streamed(dictionary, Direction::EnglishToSpanish, LineBreaks::CrLf, options);
    EXPECT_EQ(U8(test::Streamed(streamed, text, [cut] { return cut; })), expected) << "pieces of " << cut;
  }
  // Pieces of every size one after another, as a reader cuts a text at its
  // last space and gives the word it cut on its own.
  std::mt19937 random(49);
  // The generator lives outside the loop, so each trial goes on from the last and gets other
  // sizes. The fixed seed makes a failure repeatable with the same standard library, but a trial
  // cannot be replayed without those before it.
  for (int trial = 0; trial < 300; ++trial) {
    StreamedRun streamed(dictionary, Direction::EnglishToSpanish, LineBreaks::CrLf, options);
    // Captured by reference so that each call moves the generator on. Sizes from 1 to 12 cut
    // inside words and also take whole ones: "addition", the longest word here, has eight letters.
    const auto size = [&random] { return std::uniform_int_distribution<std::size_t>(1, 12)(random); };
    EXPECT_EQ(U8(test::Streamed(streamed, text, size)), expected) << "trial " << trial;
  }
}

// A text through the streamed run with the word classes, and its records:
// what each record's word became and how it was typed.
struct Traced {
  // The text as it was fed and the output in code points. The positions in the records count in
  // code points too, so slices are taken before the conversion to UTF-8.
  std::u32string text, output;
  std::vector<WordRecord> records;
  // Takes r without a check; the tests assert the number of records before they call it.
  std::string Shown(std::size_t r) const {
    return U8(output.substr(records[r].output_begin, records[r].output_length));
  }
  std::string Typed(std::size_t r) const {
    // Source positions refer to the text as the run prepares it, not as it was fed, so that text
    // is built again here with the line breaks that Trace uses.
    return U8(RunSourceText(text, LineBreaks::CrLf, false).substr(records[r].source_begin, records[r].source_length));
  }
};

// Translates from Spanish in a single piece, with classes but no phrases.
Traced Trace(std::u32string text) {
  const Dictionary dictionary = test::DictionaryOf(kDictionary);
  RunOptions options;
  options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(kClasses));
  // The text is moved in before the run starts, and the run then reads it and writes its output
  // and records here. Declared before the run, this object also outlives it.
  Traced traced{std::move(text), {}, {}};
  StreamedRun run(dictionary, kEs, LineBreaks::CrLf, options);
  // Set before the first Feed, so that the records begin with the first word.
  run.KeepRecords(&traced.records);
  run.Feed(traced.text, traced.output);
  // The last words may wait for what follows them, so the output is complete only after Finish.
  run.Finish(traced.output);
  return traced;
}

// The records still name each word's own translation once it has moved.
TEST(WordOrder, RecordsFollowTheWordsThatMoved) {
  // Records follow the order of the output, not of the source: record 1 is "white", which points
  // back to blanca, the third word typed, and record 2 is "house", which points back to casa.
  const Traced pair = Trace(U"la casa blanca");
  ASSERT_EQ(U8(pair.output), "the white house");
  // Asserted before the records are indexed. One record for each word; the padding gets none.
  ASSERT_EQ(pair.records.size(), 3u);
  EXPECT_EQ(pair.Shown(1), "white");
  EXPECT_EQ(pair.Typed(1), "blanca");
  EXPECT_EQ(pair.Shown(2), "house");
  EXPECT_EQ(pair.Typed(2), "casa");

  // A compound: "de" keeps an empty place where its word went.
  const Traced compound = Trace(U"el sistema de cajas");
  ASSERT_EQ(U8(compound.output), "the box system");
  // Four words were typed and three are shown, so the record of "de" is still there.
  ASSERT_EQ(compound.records.size(), 4u);
  EXPECT_EQ(compound.Shown(1), "box");
  EXPECT_EQ(compound.Typed(1), "cajas");
  EXPECT_EQ(compound.Shown(2), "system");
  EXPECT_EQ(compound.Typed(2), "sistema");
  // "De" comes last, after the two nouns that changed places. Its length in the output is zero,
  // but its source position is kept, so the typed word can still be found.
  EXPECT_EQ(compound.records[3].output_length, 0u);
  EXPECT_EQ(compound.Typed(3), "de");
}

}  // namespace
}  // namespace parlavo
