// From Spanish, the English verb takes the Spanish verb's person and tense,
// and a first or second person that opens its clause takes its subject, in
// every run alike: the reference run, the streamed run at every cut and
// the threaded run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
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

// The dictionary gives a verb form, not always the right one.
constexpr const char* kDictionary =
    "live:vivo\r\nlive:vive\r\nlive:vivimos\r\nlived:viv\xC3\xAD\r\nlive:vivir\xC3\xA1n\r\nlived:viv\xC3\xAD"
    "a\r\nlive:vivido\r\nlive:viviendo\r\nhave:he\r\nhas:ha\r\nis:est\xC3\xA1\r\nwas:estaba\r\nhere:aqu\xC3\xAD"
    "\r\nand:y\r\nthat:que\r\nwork:trabajo\r\nin:en\r\nhouse:casa\r\nyesterday:ayer\r\nwill live:viviremos\r\n"
    "lives:vives\r\nlook:mira\r\nshould:debemos\r\nfulfills:cumple\r\n";
// Each line is language, word and class, with gender and number after a noun. Trabajo is classed
// as a noun although kForms also derives it from trabajar, and its row expects "Work in house"
// with no subject. The literal is broken after \xAD because a hex escape takes in the hex digits
// that follow it: an "a" in the same literal would become part of the escape, and vivía would be
// lost.
constexpr const char* kClasses =
    "es vivo v\nes vive v\nes vivimos v\nes vivir\xC3\xA1n v\nes viv\xC3\xAD"
    "a v\nes he v\nes ha v\nes est\xC3\xA1 v\nes estaba v\nes trabajo n m sg\nes casa n f sg\nes viviremos v\n"
    "es vives v\nes mira v\nes debemos v\nes cumple v\n";
// Each p line is a pattern, numbered from 0 by its position, and the closing lines give a
// language, a base form and its pattern number, so a p line put in the middle shifts the numbers
// after it. An entry is tag:cut:ending: drop that many letters from the base form, then add the
// ending. For vivir, v.pri.p1.sg:2:o drops "ir" and gives vivo; for shall, v.past:4:hould leaves
// "s" and gives should.
constexpr const char* kForms =
    "parlavo word forms 1\n"
    // vivir: the present's first person plural is the preterite's too.
    "p v.inf:0: v.pri.p1.sg:2:o v.pri.p2.sg:2:es v.pri.p3.sg:2:e v.pri.p1.pl:2:imos v.ifi.p1.pl:2:imos "
    "v.ifi.p1.sg:2:\xC3\xAD v.fti.p3.pl:0:\xC3\xA1n v.fti.p1.pl:0:emos v.pii.p1.sg:2:\xC3\xAD"
    "a v.pii.p3.sg:2:\xC3\xAD"
    "a v.pp.m.sg:2:ido v.ger:2:iendo\n"                                        // 0
    "p v.inf:0: v.pri.p1.sg:4:e v.pri.p3.sg:3:\n"                              // 1 haber
    "p v.inf:0: v.pri.p3.sg:2:\xC3\xA1 v.pii.p1.sg:2:aba v.pii.p3.sg:2:aba\n"  // 2 estar
    "p v.ger:1:ing v.inf:0: v.past:0:d v.pp:0:d v.pres:0: v.pri.p3.sg:0:s\n"   // 3 live
    "p v.inf:0: v.pres:2:are v.pri.p1.sg:2:am v.pri.p3.sg:2:is v.past:2:were v.past.p1.sg:2:was "
    "v.past.p3.sg:2:was v.ger:0:ing v.pp:0:en\n"                  // 4 be
    "p v.inf:0: v.pres:0: v.pri.p3.sg:2:s v.past:2:d v.pp:2:d\n"  // 5 have
    "p n.sg:0:\n"                                                 // 6
    "p v.inf:0: v.pri.p1.sg:2:o\n"                                // 7
    "p v.inf:0: v.pri.p3.sg:2:a v.imp.p2.sg:2:a\n"                // 8 mirar: a command too
    "p v.inf:0: v.pri.p1.pl:2:emos\n"                             // 9 deber
    "p v.inf:0: v.pri.p3.sg:2:e\n"                                // 10 cumplir
    "p v.inf:0: v.past:4:hould\n"                                 // 11 shall
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.pri.p3.sg:0:ls\n"     // 12 fulfil, spelt two ways
    "es vivir 0\nes haber 1\nes estar 2\nen live 3\nen be 4\nen have 5\nes trabajo 6\nes trabajar 7\n"
    "es mirar 8\nes deber 9\nes cumplir 10\nen shall 11\nen look 3\nen fulfil 12\n";

struct PersonRow {
  const char* name;
  bool keep_punctuation;
  const char* text;
  // Has \r\n for a line end even where the text has a bare \n, and no padding at the end.
  const char* expected;
};

// Vivimos fits the present and the preterite, but both are first person plural, so "we" is added
// while the dictionary's "live" stays. Vivía is the reverse: one tense but two persons, so it
// gives "Lived" with no subject. Vives shows the verb being changed: the dictionary gives "lives",
// and the second person needs "live".
const PersonRow kPersonRows[] = {
    {"the first person at the start takes I", false, "vivo aqu\xC3\xAD", "I live here"},
    {"the subject takes the capital", false, "Vivo aqu\xC3\xAD", "I live here"},
    {"the second person takes you", false, "Vives aqu\xC3\xAD", "You live here"},
    {"the third person takes its -s and no subject", false, "Vive aqu\xC3\xAD", "Lives here"},
    {"the preterite is the past", false, "Viv\xC3\xAD aqu\xC3\xAD", "I lived here"},
    {"the future takes will", false, "vivir\xC3\xA1n aqu\xC3\xAD", "will live here"},
    {"a will the dictionary gives takes the subject", false, "viviremos aqu\xC3\xAD", "we will live here"},
    {"a tense in doubt stays, the person is sure", false, "vivimos aqu\xC3\xAD", "we live here"},
    {"a person in doubt takes no subject", false,
     "Viv\xC3\xAD"
     "a aqu\xC3\xAD",
     "Lived here"},
    {"after a conjunction", false, "casa y vivo aqu\xC3\xAD", "house and I live here"},
    {"after a removed mark", false, "casa, vivo aqu\xC3\xAD", "house I live here"},
    {"after a kept mark", true, "Casa. Vivo aqu\xC3\xAD.", "House. I live here."},
    {"after a line end", false, "casa\nvivo", "house\r\nI live"},
    {"after another word, none", false, "casa vivo aqu\xC3\xAD", "house live here"},
    {"an adverb of time leaves the clause open", false, "ayer vivo aqu\xC3\xAD", "yesterday I live here"},
    {"an adverb of time leaves no clause open", false, "casa ayer vivo", "house yesterday live"},
    {"a noun stays", false, "Trabajo en casa", "Work in house"},
    {"haber and a participle", false, "He vivido aqu\xC3\xAD", "I have lived here"},
    {"estar and a gerund", false, "estaba viviendo aqu\xC3\xAD", "was living here"},
    {"a participle alone stays", false, "casa vivido", "house live"},
    {"no participle across a mark", true, "he, vivido", "I have, live"},
    {"a command keeps its form", false, "mira aqu\xC3\xAD", "look here"},
    {"a modal keeps its form and takes the subject", false, "debemos", "we should"},
    {"the dictionary's spelling stays", false, "Cumple", "Fulfills"},
    {"capitals stay", false, "VIVO AQU\xC3\x8D", "LIVE HERE"},
};

RunOptions Options(bool keep_punctuation, bool phrases) {
  RunOptions options = test::RuleOptions(kClasses, kForms, keep_punctuation);
  // No row holds "casa blanca", so the table must change nothing. Rows such as "casa vivo aquí"
  // begin the phrase without completing it, and casa must then still be translated alone.
  if (phrases)
    options.phrases = std::make_shared<const PhraseTable>(PhraseTable::FromBytes("casa blanca:white house\r\n"));
  return options;
}

class PersonTest : public ::testing::TestWithParam<PersonRow> {};

TEST_P(PersonTest, EveryRunGivesTheVerbItsPersonAndTense) {
  const PersonRow& row = GetParam();
  const Dictionary dictionary = test::DictionaryOf(kDictionary);
  for (const bool phrases : {false, true})
    test::ExpectEveryRunGives(dictionary, Direction::SpanishToEnglish, Options(row.keep_punctuation, phrases),
                              U32(row.text), row.expected, phrases ? "with phrases" : "without phrases");
}

INSTANTIATE_TEST_SUITE_P(Person, PersonTest, ::testing::ValuesIn(kPersonRows), test::ByName());

// Without the word forms, or word by word, the verb stays as the dictionary gives it.
TEST(Person, WithoutTheFormsTheVerbStays) {
  const Dictionary dictionary = test::DictionaryOf(kDictionary);
  RunOptions options = Options(false, false);
  // The classes stay set, which shows that they are not enough: with no forms to tell the person,
  // live:vivo gives a plain "Live".
  options.forms = nullptr;
  StreamedRun streamed(dictionary, Direction::SpanishToEnglish, LineBreaks::CrLf, options);
  // A piece size of 64 exceeds the nine characters of the text, so the text goes in as one piece.
  EXPECT_EQ(U8(test::Streamed(streamed, U32("Vivo aqu\xC3\xAD"), [] { return 64; })), "Live here");
  // Building the options again brings the forms back, so the second run lacks the classes alone.
  options = Options(false, false);
  options.classes = nullptr;
  StreamedRun plain(dictionary, Direction::SpanishToEnglish, LineBreaks::CrLf, options);
  EXPECT_EQ(U8(test::Streamed(plain, U32("Vivo aqu\xC3\xAD"), [] { return 64; })), "Live here");
}

}  // namespace
}  // namespace parlavo
