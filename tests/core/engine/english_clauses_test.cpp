// From Spanish, the English clause: a question's auxiliary or "do" before
// its subject, "not" and "don't" after "no", "never", "anything",
// "anybody" and "either", "to" before an infinitive after a verb, and the
// subject after a fronted phrase, in every run alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_command.h"
#include "core/engine/every_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;

// The dictionary gives each verb one form, as the default one does.
constexpr const char* kDictionary =
    "have:tienes\r\nhave:tengo\r\ntime:tiempo\r\nwhere:d\xC3\xB3nde\r\nlive:vives\r\nlive:vivo\r\nlive:vive\r\n"
    "live:vivimos\r\nlive:vivir\r\nlived:vivido\r\nhave:has\r\nhave:he\r\nclosed:cerrado\r\nthe:la\r\ndoor:puerta\r\n"
    "is:es\r\nexpensive:caro\r\ncan:puedes\r\ncan:puedo\r\nhelp:ayudar\r\nnot:no\r\nknow:sabemos\r\nknow:s\xC3\xA9\r\n"
    "know:sabes\r\nanswer:respuesta\r\nsee:visto\r\nshe:ella\r\nhere:aqu\xC3\xAD\r\nnever:nunca\r\nnothing:nada\r\n"
    "know:conozco\r\nto:a\r\nanybody:nadie\r\nI:yo\r\nneither:tampoco\r\nwant:quiero\r\npaint:pintar\r\n"
    "house:casa\r\nthat:que\r\ngo:voy\r\ngo:vas\r\nin:en\r\nwinter:invierno\r\nthe:los\r\n"
    "saturdays:s\xC3\xA1"
    "bados\r\nwork:trabajo\r\nand:y\r\nare:est\xC3\xA1s\r\nis:est\xC3\xA1\r\n";
// The noun lines give gender and number, the verb lines just the class. The infinitives, the
// participles and sé have no line here; what the tables say of them is in kForms. The literal
// breaks off inside sábados because a \x escape takes every hex digit after it: b would be read as
// part of \xA1. The same holds before a, D and E in the rows below.
constexpr const char* kClasses =
    "es tiempo n m sg\nes puerta n f sg\nes respuesta n f sg\nes casa n f sg\nes invierno n m sg\n"
    "es s\xC3\xA1"
    "bados n m pl\nes trabajo n m sg\nes caro adj\nes tienes v\nes tengo v\nes vives v\nes vivo v\n"
    "es vive v\nes vivimos v\nes sabemos v\nes sabes v\nes conozco v\nes quiero v\nes puedes v\nes puedo v\n"
    "es he v\nes has v\nes es v\nes voy v\nes vas v\nes est\xC3\xA1s v\nes est\xC3\xA1 v\n";
// Each p line is a pattern of tag:cut:ending, where the cut is how many letters the lemma loses
// before the ending is added. With tener 0, v.pri.p2.sg:4:ienes leaves t and makes tienes; with
// see 18, v.past:2:aw makes saw. The closing lines name a pattern by its position from 0, so a
// pattern put in the middle shifts the numbers after it. Some forms belong to two lemmas: visto is
// ver's participle and vestir's present, sé is saber's present and ser's command, and trabajo is a
// noun and a form of trabajar.
constexpr const char* kForms =
    "parlavo word forms 1\n"
    "p v.inf:0: v.pri.p1.sg:4:engo v.pri.p2.sg:4:ienes\n"                                               // 0 tener
    "p v.inf:0: v.pri.p1.sg:2:o v.pri.p2.sg:2:es v.pri.p3.sg:2:e v.pri.p1.pl:2:imos v.pp.m.sg:2:ido\n"  // 1 vivir
    "p v.inf:0: v.pri.p1.sg:4:e v.pri.p2.sg:4:as\n"                                                     // 2 haber
    "p v.inf:0: v.pp.m.sg:2:ado\n"                                                                      // 3 cerrar
    "p v.inf:0: v.pri.p3.sg:3:es v.imp.p2.sg:3:s\xC3\xA9\n"                                             // 4 ser
    "p v.inf:0: v.pri.p1.sg:4:uedo v.pri.p2.sg:4:uedes\n"                                               // 5 poder
    "p v.inf:0: v.pri.p1.sg:5:s\xC3\xA9 v.pri.p2.sg:2:es v.pri.p1.pl:2:emos\n"                          // 6 saber
    "p v.inf:0: v.pri.p1.sg:3:zco\n"                                                                    // 7 conocer
    "p v.inf:0: v.pri.p1.sg:4:iero\n"                                                                   // 8 querer
    "p v.inf:0:\n"                                                                                      // 9
    "p v.inf:0: v.pri.p1.sg:2:voy v.pri.p2.sg:2:vas\n"                                                  // 10 ir
    "p v.inf:0: v.pri.p1.sg:2:o\n"                                                                      // 11 trabajar
    "p n.sg:0:\n"                                                                                       // 12
    "p v.inf:0: v.pri.p1.sg:5:isto\n"                                                                   // 13 vestir
    "p v.inf:0: v.pp.m.sg:2:isto\n"                                                                     // 14 ver
    "p v.inf:0: v.pres:0: v.pri.p3.sg:2:s v.past:2:d v.pp:2:d\n"                                        // 15 have
    "p v.ger:1:ing v.inf:0: v.past:0:d v.pp:0:d v.pres:0: v.pri.p3.sg:0:s\n"                            // 16 live
    "p v.inf:0: v.pres:2:are v.pri.p1.sg:2:am v.pri.p3.sg:2:is v.past:2:were v.past.p1.sg:2:was "
    "v.past.p3.sg:2:was v.ger:0:ing v.pp:0:en\n"                                // 17 be
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:2:aw v.pp:0:n\n"               // 18 see
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:2:ew v.pp:0:n\n"               // 19 know
    "p v.inf:0: v.pres:0:\n"                                                    // 20 can
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:0:ed v.pp:0:ed v.ger:0:ing\n"  // 21
    "p v.inf:0: v.pri.p2.sg:2:\xC3\xA1s v.pri.p3.sg:2:\xC3\xA1\n"               // 22 estar
    "es tener 0\nes vivir 1\nes haber 2\nes cerrar 3\nes ser 4\nes poder 5\nes saber 6\nes conocer 7\n"
    "es querer 8\nes pintar 9\nes ayudar 9\nes ir 10\nes trabajar 11\nes trabajo 12\nes vestir 13\nes ver 14\n"
    "en have 15\nen live 16\nen close 16\nen be 17\nen see 18\nen know 19\nen can 20\nen paint 21\nen want 21\n"
    "en work 21\nen help 21\nes estar 22\n";

struct ClauseRow {
  // Also the context printed when a run fails, so it should tell which rule broke.
  const char* name;
  // The question rows set this, since the opening mark is what makes a sentence such as "¿Tienes
  // tiempo?" a question. The one that leaves it false opens with Dónde, whose accent is enough to
  // ask.
  bool keep_punctuation;
  const char* text;
  // The English alone: the opening ¿ has no counterpart in it, while the closing mark stays.
  const char* expected;
};

// Many rows need a word that no Spanish word supplies, such as do, it or the subject that the
// verb's ending implies. In "No sabemos la respuesta", sabemos is saber's first person plural (6:
// cut two, add emos), hence We, and don't goes between it and know. In "No he visto la casa" the
// dictionary gives see for visto, and the expected seen is see's participle (18: cut none, add n).
// María is in none of the tables and comes through unchanged.
const ClauseRow kClauseRows[] = {
    // Questions.
    {"a question takes do before its subject", true, "\xC2\xBFTienes tiempo?", "Do you have time?"},
    {"after its question word", true,
     "\xC2\xBF"
     "D\xC3\xB3nde vives?",
     "Where do you live?"},
    {"a question word in its accents asks without kept marks", false, "D\xC3\xB3nde vives", "Where do you live"},
    {"have before its subject", true, "\xC2\xBFHas cerrado la puerta?", "Have you closed the door?"},
    {"be before the subject it takes", true,
     "\xC2\xBF"
     "Es caro?",
     "Is it expensive?"},
    {"a modal before its subject, its infinitive bare", true, "\xC2\xBFPuedes ayudar?", "Can you help?"},
    {"an accent tells the verb from the article", true,
     "\xC2\xBF"
     "Est\xC3\xA1s aqu\xC3\xAD?",
     "Are you here?"},
    {"do before the subject a question opens with", true,
     "\xC2\xBF"
     "Ella vive aqu\xC3\xAD?",
     "Does she live here?"},
    {"be before a name", true,
     "\xC2\xBF"
     "Mar\xC3\xAD"
     "a est\xC3\xA1 aqu\xC3\xAD?",
     "Is Mar\xC3\xAD"
     "a here?"},
    {"a negative question", true, "\xC2\xBFNo tienes tiempo?", "Don't you have time?"},
    {"the question a kept mark opens", true, "Tengo tiempo; \xC2\xBFtienes tiempo?", "I have time; do you have time?"},
    // Negation.
    {"no is don't, and the subject comes after it", false, "No sabemos la respuesta", "We don't know the answer"},
    {"not after be", true, "No es caro.", "It is not expensive."},
    {"not after have, and its participle", false, "No he visto la casa", "I have not seen the house"},
    {"doesn't after a subject", false, "Ella no vive aqu\xC3\xAD", "She doesn't live here"},
    {"a form that is also a command", false, "No s\xC3\xA9 nada", "I don't know anything"},
    {"no and nunca are never", false, "No vivo nunca aqu\xC3\xAD", "I never live here"},
    {"nunca before have", false, "Nunca he vivido aqu\xC3\xAD", "I have never lived here"},
    {"nadie after a negated verb", false, "No conozco a nadie", "I don't know anybody"},
    {"cannot", false, "No puedo vivir aqu\xC3\xAD", "I cannot live here"},
    {"tampoco alone", true, "Yo tampoco.", "Me neither."},
    // Infinitives.
    {"an infinitive after a verb takes to", false, "Quiero pintar la casa", "I want to paint the house"},
    {"tener que is have to", false, "Tengo que pintar", "I have to paint"},
    {"saber is know how to", true, "\xC2\xBFSabes pintar?", "Do you know how to paint?"},
    {"ir a is going to", false, "Voy a pintar la casa", "I am going to paint the house"},
    {"going to in a question", true, "\xC2\xBFVas a pintar?", "Are you going to paint?"},
    // The subject after a fronted phrase.
    {"after a fronted phrase", false, "En invierno vivimos aqu\xC3\xAD", "In winter we live here"},
    {"on weekdays, and a noun's word that is the verb", true,
     "Los s\xC3\xA1"
     "bados trabajo.",
     "On Saturdays I work."},
    {"a noun's word before a preposition", false, "Trabajo en la casa", "I work in the house"},
};

// Reads both tables again for every row, so no row shares state with another.
RunOptions Options(bool keep_punctuation) { return test::RuleOptions(kClasses, kForms, keep_punctuation); }

// Holds nothing; it is there to give the table's tests a suite name and a row type.
class ClauseTest : public ::testing::TestWithParam<ClauseRow> {};

// Cuts count code points and not bytes: "¿Es caro?" is nine long, though ten bytes in UTF-8, so no
// cut can fall inside an accented letter.
TEST_P(ClauseTest, EveryRunGivesTheEnglishClause) {
  const ClauseRow& row = GetParam();
  // The dictionary is a temporary that lives until this whole call returns, which is long enough
  // because the helper's runs, which are given it, end inside the call.
  test::ExpectEveryRunGives(test::DictionaryOf(kDictionary), Direction::SpanishToEnglish, Options(row.keep_punctuation),
                            U32(row.text), row.expected, row.name);
}

// Rows added to kClauseRows are picked up here; two with the same name would clash, as GoogleTest
// wants test names unique within a suite.
INSTANTIATE_TEST_SUITE_P(Clause, ClauseTest, ::testing::ValuesIn(kClauseRows), test::ByName());

// The default data through the command, once the tools have built it.
struct DefaultRow {
  const char* name;
  // Handed to the command as UTF-8 bytes, with no line break at the end.
  const char* text;
  const char* expected;
};

// These run on the built data and not on the small tables above, so they may use words those lack,
// such as paredes and comer. A change to the default data can therefore change their result with
// no change to the engine.
const DefaultRow kDefaultRows[] = {
    {"negation", "No sabemos la respuesta.", "We don't know the answer."},
    {"question",
     "\xC2\xBF"
     "D\xC3\xB3nde vives?",
     "Where do you live?"},
    {"infinitive", "Quiero pintar las paredes.", "I want to paint the walls."},
    {"going to", "Voy a comer.", "I am going to eat."},
};

// The setup runs once before the first row and its result is shared by all of them through the
// static members, so the files are not copied again for each row.
class DefaultClauseTest : public ::testing::TestWithParam<DefaultRow> {
 protected:
  // The tables are read beside the phrase table, under the names the command looks for.
  static void SetUpTestSuite() {
    // Made before the first copy, so the teardown has a folder to delete even when the setup
    // returns early.
    folder_ = new test::TemporaryFolder();
    const std::filesystem::path dir = folder_->path();
    // Each pair is a built file and the name its copy gets. std::pair deduces plain pointers from
    // the names, so the four pairs have one type although the names differ in length, as the
    // braced list needs.
    for (const auto& [built, name] :
         {std::pair{PARLAVO_DEFAULT_PHRASES, "phrases"}, std::pair{PARLAVO_DEFAULT_WORD_CLASSES, "word-classes"},
          std::pair{PARLAVO_DEFAULT_TAGGER, "word-tagger"}, std::pair{DEFAULT_WORD_FORMS, "word-forms"}}) {
      // With an error code, copy_file returns false where it would otherwise throw. A file not yet
      // built then ends the setup with built_ still false, which skips the rows and does not fail
      // them.
      std::error_code error;
      if (!std::filesystem::copy_file(built, dir / name, error)) return;
    }
    // The index is not copied, because the command gets its path directly; it just has to exist.
    // Reaching this line means that all four copies succeeded.
    built_ = std::filesystem::exists(PARLAVO_DEFAULT_INDEX);
  }
  static void TearDownTestSuite() {
    delete folder_;
    // Cleared so that no later use can reach the deleted folder.
    folder_ = nullptr;
  }
  static inline test::TemporaryFolder* folder_ = nullptr;
  // True only once the four files are copied and the index is found; the default covers the early
  // return in the setup.
  static inline bool built_ = false;
};

// Goes through the command's own arguments and streams, so it also covers the reading of the data
// files, which the table tests above bypass.
TEST_P(DefaultClauseTest, TheCommandGivesTheEnglishClause) {
  // Has to come first, as nothing below can work without the data. The macro leaves the test and
  // reports it as skipped, so a run without built data has not checked these rows.
  if (!built_) GTEST_SKIP() << "no default data: tools/make-default-data builds it";
  const DefaultRow& row = GetParam();
  std::istringstream in(row.text);
  std::ostringstream out, err;
  // Just the index and the phrase table are named; the classes, tagger and forms are found by
  // lying beside the phrase table, which is why the copies share one folder. The marks are kept
  // because the rows expect their full stops and question marks.
  const std::vector<std::string> arguments = {
      "--index", PARLAVO_DEFAULT_INDEX, "--phrases", (folder_->path() / "phrases").string(), "--keep-punctuation", "-j",
      "1"};
  // A failed command stops the test here with its error text, before its partial output is
  // compared.
  ASSERT_EQ(RunBatchCommand(arguments, in, out, err, {}), 0) << err.str();
  // Exact, so a line break added after the translation would fail it.
  EXPECT_EQ(out.str(), row.expected);
}

// The rows are listed even where no data is built, and each then shows as skipped.
INSTANTIATE_TEST_SUITE_P(DefaultData, DefaultClauseTest, ::testing::ValuesIn(kDefaultRows), test::ByName());

}  // namespace
}  // namespace parlavo
