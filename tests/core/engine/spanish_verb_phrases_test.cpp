// From Spanish, the verbs English says with "be" (hay, tener, hacer, ser
// before a noun of a person), the verbs of liking and the clitic pronouns, in every run alike: the
// reference run, the streamed run at every cut and the threaded run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "base/file_bytes.h"
#include "core/engine/every_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;

// One row is one sentence with the translation wanted for it. Both are UTF-8; the test turns only
// the text into UTF-32 and hands over the expected bytes as they stand.
struct VerbPhraseRow {
  const char* name;
  // Rows whose text holds a question mark, a full stop or any other mark set this, as their
  // expected text holds marks too. The rows with false have no mark in either text.
  bool keep_punctuation;
  // Accented letters are written as UTF-8 bytes in hex escapes. A hex escape takes in every hex
  // digit that follows it, so where the next letter is one of a to f the literal is closed and
  // opened again: "hab\xC3\xAD" and "a" make había, while \xADa would be read as a single escape
  // too large for a char. Keep that split when adding words.
  const char* text;
  const char* expected;
};

// The dictionary gives each word as it stands alone.
constexpr const char* kDictionary =
    "there is:hay\r\n"
    "there was:hab\xC3\xAD"
    "a\r\n"
    "three:tres\r\n"
    "books:libros\r\n"
    "book:libro\r\n"
    "milk:leche\r\n"
    "not:no\r\n"
    "that:que\r\n"
    "eat:comer\r\n"
    "have:tengo\r\n"
    "have:tienes\r\n"
    "had:ten\xC3\xAD"
    "a\r\n"
    "hunger:hambre\r\n"
    "thirst:sed\r\n"
    "cold:fr\xC3\xADo\r\n"
    "heat:calor\r\n"
    "much:mucho\r\n"
    "twenty:veinte\r\n"
    "years:a\xC3\xB1os\r\n"
    "does:hace\r\n"
    "did:hac\xC3\xAD"
    "a\r\n"
    "good:buen\r\n"
    "time:tiempo\r\n"
    "arrived:llegu\xC3\xA9\r\n"
    "two:dos\r\n"
    "days:d\xC3\xAD"
    "as\r\n"
    "live:vivo\r\n"
    "here:aqu\xC3\xAD\r\n"
    "since:desde\r\n"
    "me:me\r\n"
    "likes:gusta\r\n"
    "like:gustan\r\n"
    "liked:gustaba\r\n"
    "the:el\r\n"
    "the:los\r\n"
    "the:la\r\n"
    "coffee:caf\xC3\xA9\r\n"
    "dogs:perros\r\n"
    "him:le\r\n"
    "us:nos\r\n"
    "loves:encanta\r\n"
    "travel:viajar\r\n"
    "hurts:duele\r\n"
    "head:cabeza\r\n"
    "to:a\r\n"
    "my:mi\r\n"
    "brother:hermano\r\n"
    "of:de\r\n"
    "interests:interesa\r\n"
    "history:historia\r\n"
    "you:te\r\n"
    "it:lo\r\n"
    "tell:dir\xC3\xA9\r\n"
    "tomorrow:ma\xC3\xB1"
    "ana\r\n"
    "shower:ducho\r\n"
    "have:hemos\r\n"
    "have:he\r\n"
    "bought:comprado\r\n"
    "a:una\r\n"
    "a:un\r\n"
    "table:mesa\r\n"
    "sent:mandado\r\n"
    "house:casa\r\n"
    "sell:venden\r\n"
    "and:y\r\n"
    "calls:llama\r\n"
    "am:soy\r\n"
    "is:es\r\n"
    "student:estudiante\r\n"
    "doctor:m\xC3\xA9"
    "dica\r\n";
// Each line gives a language, a word as it stands in the text, its class and, for most nouns,
// gender and number. The plural of "libros" is what turns "había libros" into "there were books",
// as no number word stands before it. "llama" is a verb here while kForms also lists it as a noun,
// which the row "me llama" relies on. "médica" has no line, so what the rules know of it comes
// from kForms, through "médico".
constexpr const char* kClasses =
    "es libros n m pl\n"
    "es libro n m sg\n"
    "es leche n f sg\n"
    "es hambre n m sg\n"
    "es sed n f sg\n"
    "es calor n m sg\n"
    "es tiempo n m sg\n"
    "es caf\xC3\xA9 n m sg\n"
    "es perros n m pl\n"
    "es cabeza n f sg\n"
    "es hermano n m sg\n"
    "es historia n f sg\n"
    "es mesa n f sg\n"
    "es casa n f sg\n"
    "es comer v\n"
    "es viajar v\n"
    "es tengo v\n"
    "es tienes v\n"
    "es gusta v\n"
    "es gustan v\n"
    "es encanta v\n"
    "es duele v\n"
    "es hace v\n"
    "es he v\n"
    "es llegu\xC3\xA9 v\n"
    "es soy v\n"
    "es es v\n"
    "es estudiante n\n"
    "es llama v\n";
// After the heading come the patterns, the "p" lines, and then the words, each with the number of
// its pattern counted from 0. A form is a tag, how many letters to cut from the end and what to
// add: "comprar" has pattern 5, where v.pp.m.sg:2:ado cuts "ar" and gives "comprado"; "sell" has
// pattern 18, where 3:old gives "sold". A pattern put in the middle shifts the numbers of those
// after it, so add new ones at the end of the "p" lines.
constexpr const char* kForms =
    "parlavo word forms 1\n"
    "p v.inf:0: v.pri.p1.sg:5:tengo v.pri.p2.sg:5:tienes v.pii.p1.sg:5:ten\xC3\xAD"
    "a v.pii.p3.sg:5:ten\xC3\xAD"
    "a\n"
    "p v.inf:0: v.pri.p3.sg:5:hace v.pii.p1.sg:5:hac\xC3\xAD"
    "a v.pii.p3.sg:5:hac\xC3\xAD"
    "a\n"
    "p v.inf:0: v.pri.p3.sg:2:a v.pri.p3.pl:2:an v.pii.p3.sg:2:aba\n"
    "p v.inf:0: v.pri.p3.sg:5:duele\n"
    "p v.inf:0: v.pri.p1.sg:5:he v.pri.p1.pl:5:hemos v.pri.p3.sg:5:ha\n"
    "p v.inf:0: v.pp.m.sg:2:ado v.pri.p1.sg:2:o\n"
    "p v.inf:0: v.fti.p1.sg:5:dir\xC3\xA9\n"
    "p v.inf:0: v.ifi.p1.sg:6:llegu\xC3\xA9\n"
    "p v.inf:0: v.pri.p1.sg:2:o\n"
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:0:d\n"
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:0:\n"
    "p v.inf:0: v.pres:0: v.pri.p3.sg:2:s v.past:2:d v.pp:2:d\n"
    "p v.inf:0: v.past:3:old v.pp:3:old\n"
    "p v.inf:0: v.pres:0: v.past:2:ought v.pp:2:ought\n"
    "p v.inf:0: v.pres:0: v.past:1:t v.pp:1:t\n"
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s\n"
    "p n.sg:0:\n"
    "p v.inf:0: v.pri.p3.pl:2:en\n"
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:3:old v.pp:3:old\n"
    "p v.inf:0: v.pri.p1.sg:3:soy v.pri.p3.sg:3:es\n"
    "p n.mf.sg:0: n.mf.pl:0:s\n"
    "p n.m.sg:0: n.f.sg:1:a n.m.pl:0:s n.f.pl:1:as\n"
    "p v.inf:0: v.pri.p1.sg:2:am v.pri.p3.sg:2:is v.pres:2:are\n"
    "p v.inf:0: v.pri.p3.sg:2:a\n"
    "p n.f.sg:0: n.f.pl:0:s\n"
    "es tener 0\n"
    "es hacer 1\n"
    "es gustar 2\n"
    "es encantar 2\n"
    "es interesar 2\n"
    "es doler 3\n"
    "es haber 4\n"
    "es comprar 5\n"
    "es mandar 5\n"
    "es duchar 5\n"
    "es decir 6\n"
    "es llegar 7\n"
    "es vivir 8\n"
    "es comer 8\n"
    "es viajar 8\n"
    "es casa 16\n"
    "es vender 17\n"
    "en sell 18\n"
    "es ser 19\n"
    "es estudiante 20\n"
    "es m\xC3\xA9"
    "dico 21\n"
    "en be 22\n"
    "es llamar 23\n"
    "es llama 24\n"
    "en like 9\n"
    "en love 9\n"
    "en live 9\n"
    "en arrive 9\n"
    "en hurt 10\n"
    "en have 11\n"
    "en tell 12\n"
    "en buy 13\n"
    "en send 14\n"
    "en shower 15\n"
    "en eat 15\n";

const VerbPhraseRow kVerbPhraseRows[] = {
    {"hay takes the number of a number", false, "hay tres libros", "there are three books"},
    {"hay takes the number of a plural noun", false,
     "hab\xC3\xAD"
     "a libros",
     "there were books"},
    {"no hay is there is no", false, "No hay leche", "There is no milk"},
    {"hay in a question", true, "\xC2\xBFHay leche?", "Is there milk?"},
    {"hay que is you have to", false, "hay que comer", "you have to eat"},
    {"tener with hunger is be hungry", false, "Tengo hambre", "I am hungry"},
    {"tener in the past, and mucho is very", false,
     "ten\xC3\xAD"
     "a mucho calor",
     "was very hot"},
    {"tener with years is an age", false, "Tengo veinte a\xC3\xB1os", "I am twenty years old"},
    {"tener que is have to", false, "tengo que comer", "I have to eat"},
    {"tener in a question", true, "\xC2\xBFTienes sed?", "Are you thirsty?"},
    {"hacer with the weather is it is", false, "Hace fr\xC3\xADo", "It is cold"},
    {"hacer in the past, and mucho is very", false,
     "hac\xC3\xAD"
     "a mucho calor",
     "it was very hot"},
    {"hacer buen tiempo is nice weather", false, "hace buen tiempo", "it is nice weather"},
    {"hacer with a length of time is ago", false,
     "llegu\xC3\xA9 hace dos d\xC3\xAD"
     "as",
     "I arrived two days ago"},
    {"desde hace is for", false, "vivo aqu\xC3\xAD desde hace dos a\xC3\xB1os", "I live here for two years"},
    {"hacer in a question", true, "\xC2\xBFHace calor?", "Is it hot?"},
    {"the one who likes is the subject", false, "Me gusta el caf\xC3\xA9", "I like coffee"},
    {"the verb agrees with its new subject", false, "Le gustan los perros", "He likes dogs"},
    {"an infinitive liked takes to", false, "Nos encanta viajar", "We love to travel"},
    {"no before the clitic", false, "No me gusta el caf\xC3\xA9", "I do not like coffee"},
    {"a phrase with a is the subject", false, "A mi hermano le gusta el caf\xC3\xA9", "My brother likes coffee"},
    {"one thing named by de keeps its article", false, "me gustaba el libro de la casa",
     "I liked the book of the house"},
    {"interesar is be interested in", false, "Me interesa la historia", "I am interested in history"},
    {"what hurts comes first with the possessive", true, "Me duele la cabeza.", "My head hurts."},
    {"clitics go after the verb, which takes its subject", false,
     "Te lo dir\xC3\xA9 ma\xC3\xB1"
     "ana",
     "I will tell you it tomorrow"},
    {"clitics go after the participle", false, "Te he mandado un libro", "I have sent you a book"},
    {"a reflexive of the verb's person goes", false, "Me ducho", "I shower"},
    {"a reflexive goes before an auxiliary", false, "Nos hemos comprado una mesa", "We have bought a table"},
    {"a verb by its class takes the clitic after it, though it may be a noun", false, "me llama", "calls me"},
    {"a se that opens its clause is the passive", false, "aqu\xC3\xAD se venden libros", "here books are sold"},
    {"ser before a noun of a person takes a", false, "Soy estudiante", "I am a student"},
    {"and at the start the noun's gender as its subject", false,
     "Es m\xC3\xA9"
     "dica",
     "She is a doctor"},
    {"a word cleaned of a mark inside is read when its sentence ends", true, "Tengo ham?bre y sed.",
     "I am hungry and thirst."},
};

// The classes go in either way; with_forms decides only whether kForms does. This lets the same
// sentence be run with and without the persons and tenses of the verbs.
RunOptions Options(bool keep_punctuation, bool with_forms) {
  return test::RuleOptions(kClasses, with_forms ? kForms : "", keep_punctuation);
}

// The fixture holds nothing but the row, so the test builds its dictionary and options itself and
// no state passes from one row to the next.
class VerbPhraseTest : public ::testing::TestWithParam<VerbPhraseRow> {};

// The row is checked through ExpectEveryRunGives, so a rule that works on the whole text but goes
// wrong when the text comes in pieces fails here as well.
TEST_P(VerbPhraseTest, EveryRunSaysTheVerbAsEnglishDoes) {
  const VerbPhraseRow& row = GetParam();
  test::ExpectEveryRunGives(test::DictionaryOf(kDictionary), Direction::SpanishToEnglish,
                            Options(row.keep_punctuation, true), U32(row.text), row.expected, row.name);
}

INSTANTIATE_TEST_SUITE_P(SpanishVerbPhrases, VerbPhraseTest, ::testing::ValuesIn(kVerbPhraseRows), test::ByName());

// "hay" needs no word forms: its number comes from the classes; the rules
// that need a verb's person leave the words as they are without them.
TEST(SpanishVerbPhrases, WithoutTheFormsOnlyHayTakesItsNumber) {
  const Dictionary dictionary = test::DictionaryOf(kDictionary);
  // The dictionary has only "there is" for "hay", so "are" must come from the rule, which here has
  // the classes but no forms to work with.
  test::ExpectEveryRunGives(dictionary, Direction::SpanishToEnglish, Options(false, false), U"hay tres libros",
                            "there are three books", "hay");
  test::ExpectEveryRunGives(dictionary, Direction::SpanishToEnglish, Options(false, false), U"me gusta el caf\u00E9",
                            "me likes the coffee", "gustar");
}

// The default word classes and forms, as the tools build them, with a
// dictionary of our own: the rules find the verbs' persons and tenses there.
struct DefaultRow {
  const char* name;
  const char* text;
  const char* expected;
};

constexpr const char* kDefaultDictionary =
    "him:le\r\n"
    "like:gustan\r\n"
    "the:los\r\n"
    "dogs:perros\r\n"
    "have:tengo\r\n"
    "twenty:veinte\r\n"
    "years:a\xC3\xB1os\r\n"
    "does:hace\r\n"
    "cold:fr\xC3\xADo\r\n"
    "there is:hay\r\n"
    "three:tres\r\n"
    "books:libros\r\n"
    "us:nos\r\n"
    "have:hemos\r\n"
    "bought:comprado\r\n"
    "a:una\r\n"
    "table:mesa\r\n";

// These repeat a few sentences of the rows above with a full stop, this time against the built
// tables, to show that the small tables of this test and the real ones lead to the same
// translation.
const DefaultRow kDefaultRows[] = {
    {"the verb of liking agrees with the clitic", "Le gustan los perros.", "He likes dogs."},
    {"an age", "Tengo veinte a\xC3\xB1os.", "I am twenty years old."},
    {"the weather", "Hace fr\xC3\xADo.", "It is cold."},
    {"hay and a number", "Hay tres libros.", "There are three books."},
    {"a reflexive before an auxiliary", "Nos hemos comprado una mesa.", "We have bought a table."},
};

// A gtest parameter class is bound to one row type, so DefaultRow needs a fixture of its own
// beside VerbPhraseTest.
class DefaultVerbPhraseTest : public ::testing::TestWithParam<DefaultRow> {};

TEST_P(DefaultVerbPhraseTest, TheDefaultFormsGiveTheVerbsTheirPersons) {
  // Both tables are read before anything is checked. If either can't be read the test is skipped,
  // not failed, because the files come from a build step that may not have been run.
  std::string classes, form_bytes;
  if (!ReadFileBytes(PARLAVO_DEFAULT_WORD_CLASSES, classes, WordClasses::kFileSizeLimit).ok() ||
      !ReadFileBytes(DEFAULT_WORD_FORMS, form_bytes, WordForms::kFileSizeLimit).ok())
    GTEST_SKIP() << "no default tables: ./run builds them in build/";
  RunOptions options;
  // Each row ends with a full stop that its expected text keeps, so this must be set.
  options.keep_punctuation = true;
  options.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(classes));
  // Made without const because FromBytes fills the object through a reference; it is handed to the
  // options only after that has succeeded.
  auto forms = std::make_shared<WordForms>();
  // A forms file that can be read but not parsed is a failure, unlike one that can't be read,
  // which skips the test.
  ASSERT_TRUE(WordForms::FromBytes(form_bytes, *forms).ok());
  options.forms = std::move(forms);
  test::ExpectEveryRunGives(test::DictionaryOf(kDefaultDictionary), Direction::SpanishToEnglish, options,
                            U32(GetParam().text), GetParam().expected, GetParam().name);
}

// The prefix is the same as for VerbPhraseTest; the full names stay apart because the fixture's
// name is part of them.
INSTANTIATE_TEST_SUITE_P(SpanishVerbPhrases, DefaultVerbPhraseTest, ::testing::ValuesIn(kDefaultRows), test::ByName());

}  // namespace
}  // namespace parlavo
