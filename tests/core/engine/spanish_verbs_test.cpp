// From English, a subject pronoun before a verb goes and the Spanish verb
// takes its person, number and the English tense, in every run alike: the
// reference run, the streamed run at every cut and the threaded run.
#include <gtest/gtest.h>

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

// Each word is given as it stands alone, often in a form the rows must not show: "works" is the
// noun "obras", "will" is "voluntad", "bought" is the participle "comprado". "he", "she", "you",
// "does", "did" and "would" have no entry at all, so in their rows the rules alone account for the
// person and the tense. An entry added for one of them would make its rows prove less.
constexpr const char* kDictionary =
    "work:trabajar\r\nworks:obras\r\nlive:vivir\r\nbought:comprado\r\nbuy:comprar\r\nshow:mostrar\r\n"
    "understand:entender\r\ndo:hacer\r\nnot:no\r\ncan:puede\r\ninstall:instalar\r\nthen:entonces\r\n"
    "lives:vivir\r\nare:son\r\nworking:trabajo\r\ninteresting:interesante\r\nalways:siempre\r\nonly:solo\r\nit:"
    "lo\r\nhouse:casa\r\nhouses:casas\r\nthe:el\r\nworked:"
    "trabajado\r\nplease:por "
    "favor\r\nbig:grande\r\nwere:fueron\r\nshould:deber\xC3\xAD"
    "a\r\ndon't:no\r\ndidn't:no\r\ncan't:no puede\r\nthey:ellos\r\nwe:nosotros\r\nI:yo\r\nwill:voluntad\r\n";
// A verb's line may end with more words: "bought" names its Spanish infinitive "comprar", and
// "comprar" its future and conditional, "comprará" and "compraría". Some gaps are meant for the
// rows: "works" is only a noun, so "she works" has to find the verb through the forms of "work";
// "big" is an adjective, so "they big" keeps its pronoun; "install" is a verb, but kForms has
// nothing for "instalar", so "we install" loses the pronoun and leaves the infinitive as it is.
constexpr const char* kClasses =
    "en work v trabajar\nen works n\nen big adj\nen live v\nen bought v comprar\nen buy v\nen show v\nen understand v\n"
    "en lives v\nen are v\nen working v\nen interesting adj\nen were v\nen houses n\nen worked v\nen please v\nen "
    "should v\nen do v\nen does v\nen did v\nen can "
    "v\nen install v\nen will v\nen would v\nen house n\n"
    "es mostrar v mostrará mostraría\nes comprar v comprará compraría\nes casa n f sg\n";
// Spanish conjugations cut short, "entender" and "poder" with their stems'
// changes, "ser" and "deber", and the English verbs' present and past.
constexpr const char* kForms =
    "parlavo word forms 1\n"
    "p v.inf:0: v.pri.p1.sg:2:o v.pri.p2.sg:2:as v.pri.p3.sg:2:a v.pri.p1.pl:2:amos v.pri.p3.pl:2:an "
    "v.ifi.p1.sg:2:\xC3\xA9 v.ifi.p3.sg:2:\xC3\xB3 v.fti.p1.pl:0:emos v.fti.p3.sg:0:\xC3\xA1 v.fti.p3.pl:0:\xC3\xA1n "
    "v.cni.p3.pl:0:\xC3\xAD"
    "an v.cni.p3.sg:0:\xC3\xAD"
    "a v.pp.m.sg:1:do v.ger:2:ando\n"                                                             // 0
    "p v.inf:0: v.pri.p1.sg:2:o v.pri.p1.pl:2:imos v.pri.p3.sg:2:e v.pri.p3.pl:2:en\n"            // 1
    "p v.inf:0: v.pri.p1.sg:5:iendo v.pri.p3.sg:5:iende v.ifi.p1.sg:2:\xC3\xAD\n"                 // 2
    "p v.inf:0: v.pri.p1.sg:4:uedo v.pri.p3.sg:4:uede v.pri.p1.pl:2:emos\n"                       // 3
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:0:ed v.pp:0:ed v.ger:0:ing\n"                    // 4
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:2:ought\n"                                       // 5
    "p v.inf:0: v.pii.p3.pl:3:eran v.ifi.p3.pl:3:fueron v.pri.p1.pl:3:somos v.pri.p3.pl:3:son\n"  // 6
    "p v.inf:0: v.pres:2:are v.past:2:were\n"                                                     // 7
    "p v.inf:0: v.pri.p1.pl:2:emos v.cni.p3.sg:0:\xC3\xAD"
    "a v.cni.p1.pl:0:\xC3\xAD"
    "amos\n"                                                                      // 8
    "p v.inf:0: v.pri.p1.pl:2:amos v.pri.p3.pl:2:\xC3\xA1n v.pii.p3.pl:2:aban\n"  // 9
    "p adj:0:\n"                                                                  // 10
    "\n"
    "es estar 9\nes interesante 10\nen interest 4\n"
    "es ser 6\nen be 7\nes deber 8\n"
    "es trabajar 0\nes comprar 0\nes mostrar 0\nes vivir 1\nes entender 2\nes poder 3\n"
    "en work 4\nen live 4\nen show 4\nen understand 4\nen buy 5\n";

struct SubjectRow {
  const char* name;
  // Without it a mark goes from the output but still parts the words for the rules: "we are,
  // working" gives "somos trabajo", not "estamos trabajando". Rows with a comma therefore come in
  // both settings.
  bool keep_punctuation;
  // A line feed alone is read as a whole line break, so the row with "\n" in its text expects
  // "\r\n" in the translation.
  const char* text;
  const char* expected;
};

const SubjectRow kSubjectRows[] = {
    {"I and the present", false, "I work", "Trabajo"},
    {"I within a sentence gives no capital", false, "then I work", "entonces trabajo"},
    {"I after a kept full stop gives its capital", true, "Then I work. I work!", "Entonces trabajo. ¡Trabajo!"},
    {"you is usted, the third person singular", false, "you work", "trabaja"},
    {"we and a verb of another conjugation", false, "we live", "vivimos"},
    {"a verb the classes call a noun, by the English verb's lemma", false, "she works", "trabaja"},
    {"they", false, "They work", "Trabajan"},
    {"the simple past is the preterite", false, "I bought", "Compr\xC3\xA9"},
    {"the preterite of the third person", false, "he bought", "compr\xC3\xB3"},
    {"will takes the person", false, "we will show", "mostraremos"},
    {"would takes the person", false, "they would buy",
     "comprar\xC3\xAD"
     "an"},
    {"do not, and the present in the person", false, "I do not understand", "No entiendo"},
    {"does not", false, "she does not understand", "no entiende"},
    {"did not, and the preterite", false, "I did not understand", "No entend\xC3\xAD"},
    {"don't", false, "we don't live", "no vivimos"},
    {"didn't gives the preterite", false, "I didn't buy", "No compr\xC3\xA9"},
    {"can't, past its no", false, "I can't install", "No puedo instalar"},
    {"was and were are the imperfect", false, "they were", "eran"},
    {"a modal keeps the tense of its translation", false, "we should install",
     "deber\xC3\xAD"
     "amos instalar"},
    {"a modal takes the person", false, "we can install", "podemos instalar"},
    {"it stays the third person", false, "It can install", "Puede instalar"},
    {"a verb of no known forms stays", false, "we install", "instalar"},
    {"the verb in capitals", false, "WE WORK", "TRABAJAMOS"},
    {"a pronoun before an adjective stays", false, "they big", "ellos grande"},
    {"never across a line end", false, "we\nlive", "nosotros\r\nvivir"},
    {"never across a kept mark", true, "we, live", "nosotros, vivir"},
    {"the subject reaches only its own verb", false, "we live then work", "vivimos entonces trabajar"},
    {"over an adverb", false, "We always live", "Siempre vivimos"},
    {"it before an adverb stays, as it may be an object", false, "then it only", "entonces lo solo"},
    // be and an -ing form are estar and the gerund.
    {"are and an -ing form", false, "we are working", "estamos trabajando"},
    {"were after a noun", false, "the houses were working", "las casas estaban trabajando"},
    {"an -ing form the dictionary gives as an adjective stays", false, "they are interesting", "son interesante"},
    {"no gerund across a kept mark", true, "we are, working", "somos, trabajo"},
    {"nor a gerund across a removed mark", false, "we are, working", "somos trabajo"},
    // A noun before a verb is its subject.
    {"a plural noun", false, "the houses live", "las casas viven"},
    {"a singular noun and the verb's -s", false, "the house lives", "la casa vive"},
    {"a noun, will and the verb", false, "The houses will show", "Las casas mostrar\xC3\xA1n"},
    {"after a noun, a participle stays", false, "the houses worked", "las casas trabajado"},
    {"after a noun, only a verb the dictionary gives", false, "the house please", "la casa por favor"},
    {"no noun's subject across a kept mark", true, "the houses, live", "las casas, vivir"},
    {"nor a noun's across a removed mark", false, "the houses, live", "las casas vivir"},
};

// The members are protected because gtest makes the body of each TEST_P a class derived from this
// one.
class SubjectTest : public ::testing::TestWithParam<SubjectRow> {
 protected:
  // The classes and the forms are the same for each row; only the punctuation changes, so a row
  // differs from its neighbour in nothing the row doesn't show.
  static RunOptions Options(bool keep_punctuation) { return test::RuleOptions(kClasses, kForms, keep_punctuation); }
  // gtest makes a new fixture for each row, so the dictionary is built anew each time, and const
  // keeps a test from changing it.
  const Dictionary dictionary_ = test::DictionaryOf(kDictionary);
};

// The comparison is of the whole sentence, so a rule that gets the verb right but leaves the
// pronoun, or disturbs a word next to it, fails too.
TEST_P(SubjectTest, EveryRunGivesTheVerbItsSubject) {
  const SubjectRow& row = GetParam();
  test::ExpectEveryRunGives(dictionary_, Direction::EnglishToSpanish, Options(row.keep_punctuation), U32(row.text),
                            row.expected, row.name);
}

INSTANTIATE_TEST_SUITE_P(Subjects, SubjectTest, ::testing::ValuesIn(kSubjectRows), test::ByName());

}  // namespace
}  // namespace parlavo
