// The word classes table: every word of the file found as the dictionary
// finds its words, however its key is stored, and nothing else.
#include "dictionary/word_classes.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace parlavo {
namespace {

using Kind = WordClasses::Kind;
using test::U32;

// A direction stands here for the language a word is looked up in, which is the one translated
// from.
constexpr Direction kFromEnglish = Direction::EnglishToSpanish, kFromSpanish = Direction::SpanishToEnglish;

// Each line is a language, a word, its class and what that class may add: gender and number for a
// Spanish noun, the future and conditional for a Spanish verb, one infinitive for an English verb.
// Some literals are split before "a\n" because a hex escape takes every hex digit that follows it:
// written in one piece, \xAD and the a would become one escape. The rows below depend on the order
// of lines, since "house" and "white" occur twice.
constexpr const char* kFile =
    "en house n\n"
    "en house v\n"  // the first line of a word wins
    "en white adj\n"
    "en install v\n"
    "en installation n\n"  // longer than eight bytes
    "en abcdefgh n\n"      // eight bytes exactly, and keys that begin alike
    "en abcdefghi adj\n"
    "en abcdefghij v\n"
    "es casa n f sg\n"
    "es canci\xC3\xB3n n f sg\n"
    "es perros n m pl\n"
    "es configuraci\xC3\xB3n n f sg\n"
    "es instalar v instalar\xC3\xA1 instalar\xC3\xAD"
    "a\n"
    "es mostrar v\n"
    "en show v mostrar\xC3\xA1 mostrar\xC3\xAD"
    "a\n"  // two forms only for Spanish verbs
    "en change v cambiar\n"
    "en white adj blanco\n"  // an infinitive only for verbs
    "fr maison n\n"
    "en word pronoun\n"
    "es caf\xE9 n m sg\n";  // not UTF-8

// Kind::Other is also what a row expects for a word the table lacks, so one column serves both
// hits and misses.
struct ClassRow {
  const char* name;
  Direction from;
  const char* word;
  Kind expected;
};

// The abcdefgh keys guard the edge at eight bytes: 8, 9 and 10 bytes are in the file with a class
// each, while 7 and 11 bytes are not and must not match a neighbour that begins alike.
const ClassRow kClassRows[] = {
    {"a noun", kFromEnglish, "house", Kind::Noun},
    {"case folded", kFromEnglish, "HOUSE", Kind::Noun},
    {"an adjective", kFromEnglish, "white", Kind::Adjective},
    {"a verb", kFromEnglish, "install", Kind::Verb},
    {"a key longer than a slot holds", kFromEnglish, "Installation", Kind::Noun},
    {"eight bytes", kFromEnglish, "abcdefgh", Kind::Noun},
    {"nine bytes that begin as eight", kFromEnglish, "abcdefghi", Kind::Adjective},
    {"ten bytes", kFromEnglish, "abcdefghij", Kind::Verb},
    {"a beginning of a key", kFromEnglish, "abcdefg", Kind::Other},
    {"a key with more after it", kFromEnglish, "abcdefghijk", Kind::Other},
    {"the other language's word", kFromEnglish, "casa", Kind::Other},
    {"a Spanish noun", kFromSpanish, "casa", Kind::Noun},
    {"accents folded", kFromSpanish, "cancion", Kind::Noun},
    {"a long key with an accent", kFromSpanish, "CONFIGURACI\xC3\x93N", Kind::Noun},
    {"a Spanish verb", kFromSpanish, "instalar", Kind::Verb},
    {"no such word", kFromSpanish, "mesa", Kind::Other},
    {"a language of no direction", kFromEnglish, "maison", Kind::Other},
    {"a class of no rule", kFromEnglish, "word", Kind::Other},
    {"a line not UTF-8", kFromSpanish, "caf\xC3\xA9", Kind::Other},
};

TEST(WordClassesTest, EveryWordHasTheClassOfItsFirstLine) {
  // FromBytes gives back a table and no status, so a line it can't use shows only as a word of
  // class Other, and the lines around it still count.
  const WordClasses classes = WordClasses::FromBytes(kFile);
  for (const ClassRow& row : kClassRows) EXPECT_EQ(classes.Of(row.from, U32(row.word)), row.expected) << row.name;
}

// Enough words that buckets fill and a search goes on to the next ones.
TEST(WordClassesTest, ThousandsOfWordsAreAllFoundAndNoOther) {
  std::string file;
  // Each round adds a short key and one longer than eight bytes, so both ways of storing a key
  // fill up together. For i = 7 the lines are "en w7 n" and "en long-word-7 v".
  for (int i = 0; i < 5000; ++i)
    file += "en w" + std::to_string(i) + (i % 2 ? " n\n" : " adj\n") + "en long-word-" + std::to_string(i) + " v\n";
  const WordClasses classes = WordClasses::FromBytes(file);
  for (int i = 0; i < 5000; ++i) {
    const std::string n = std::to_string(i);
    // ASSERT ends the test at the first wrong word; with EXPECT a broken table could print
    // thousands of failures.
    ASSERT_EQ(classes.Of(kFromEnglish, U32("w" + n)), i % 2 ? Kind::Noun : Kind::Adjective) << n;
    ASSERT_EQ(classes.Of(kFromEnglish, U32("long-word-" + n)), Kind::Verb) << n;
    // This key differs from a present one in its first letter alone, and the next check uses a
    // present key in the wrong language.
    ASSERT_EQ(classes.Of(kFromEnglish, U32("x" + n)), Kind::Other) << n;
    ASSERT_EQ(classes.Of(kFromSpanish, U32("w" + n)), Kind::Other) << n;
  }
}

// The step from plural to singular goes one way: "casas" is found through the listed "casa" and
// reported as plural, but "perro" is not found from the listed "perros". "canciones" must also
// reach "canción", whose accent the plural has lost.
TEST(WordClassesTest, SpanishNounsHaveGenderAndNumberAPluralFoundByItsSingular) {
  const WordClasses classes = WordClasses::FromBytes(kFile);
  struct {
    const char* word;
    bool found, feminine, plural;
  } const rows[] = {
      {"casa", true, true, false},    {"casas", true, true, true},           {"canciones", true, true, true},
      {"perros", true, false, true},  {"perro", false, false, false},        {"instalar", false, false, false},
      {"house", false, false, false}, {"configuraciones", true, true, true},
  };
  for (const auto& row : rows) {
    const auto noun = classes.SpanishNoun(U32(row.word));
    ASSERT_EQ(noun.has_value(), row.found) << row.word;
    // A row that expects no noun has nothing more to compare, and reading the empty optional would
    // be undefined.
    if (!noun) continue;
    EXPECT_EQ(noun->feminine, row.feminine) << row.word;
    EXPECT_EQ(noun->plural, row.plural) << row.word;
  }
}

// The forms are the two words after the class on the verb's line. "instalar" has them; "mostrar"
// stands in the file as a verb without them and so gives nothing.
TEST(WordClassesTest, SpanishVerbsHaveTheirFutureAndConditional) {
  const WordClasses classes = WordClasses::FromBytes(kFile);
  const auto forms = classes.SpanishVerb(U"Instalar");
  ASSERT_TRUE(forms.has_value());
  EXPECT_EQ(forms->future, U"instalará");
  EXPECT_EQ(forms->conditional, U"instalaría");
  EXPECT_FALSE(classes.SpanishVerb(U"mostrar").has_value());  // a verb the file gives no forms
  EXPECT_FALSE(classes.SpanishVerb(U"show").has_value());     // English
  EXPECT_FALSE(classes.SpanishVerb(U"casa").has_value());     // a noun
}

TEST(WordClassesTest, EnglishVerbsHaveTheirSpanishInfinitive) {
  const WordClasses classes = WordClasses::FromBytes(kFile);
  // An empty optional never equals a view, so this one comparison checks both that an infinitive
  // is there and that it is the right one.
  EXPECT_EQ(classes.SpanishInfinitive(U"Change"), std::u32string_view(U"cambiar"));
  EXPECT_FALSE(classes.SpanishInfinitive(U"install").has_value());   // none given
  EXPECT_FALSE(classes.SpanishInfinitive(U"show").has_value());      // two forms: a Spanish verb's line
  EXPECT_FALSE(classes.SpanishInfinitive(U"white").has_value());     // no verb
  EXPECT_FALSE(classes.SpanishInfinitive(U"instalar").has_value());  // Spanish
  // The infinitive at the end of the line doesn't keep the word from having its class.
  EXPECT_EQ(classes.Of(kFromEnglish, U"change"), Kind::Verb);
}

TEST(WordClassesTest, AnEmptyFileHasNoClass) {
  const WordClasses classes = WordClasses::FromBytes("");
  EXPECT_TRUE(classes.empty());
  EXPECT_EQ(classes.Of(kFromEnglish, U"house"), Kind::Other);
  EXPECT_FALSE(classes.SpanishNoun(U"casa").has_value());
}

}  // namespace
}  // namespace parlavo
