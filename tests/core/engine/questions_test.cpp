// From English, a question's auxiliary and subject as Spanish has them, the
// question words with their accents, the contracted subjects, verbs and
// "not"s as their full forms go, and the object pronouns where Spanish
// places them: in every run alike (the reference, the
// streamed run at every cut, two threads).
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/engine/every_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;

// Many of these translations are deliberately not what the rows expect: "have" is "tienen" and
// "what" is "lo que", yet the questions need "ha" and "qué". A rule that does nothing would
// therefore show up as the plain dictionary word.
constexpr const char* kDictionary =
    "where:donde\r\nwhat:lo que\r\nhow:cómo\r\nmuch:mucho\r\nmany:muchos\r\ndo:hacer\r\ndoes:hace\r\ndid:hizo\r\n"
    "don't:no\r\ndoesn't:no\r\nyou:tú\r\nI:yo\r\nwe:nosotros\r\nshe:ella\r\nkeep:guardar\r\nkeys:llaves\r\n"
    "the:el\r\nyour:tu\r\nsister:hermana\r\nwork:trabajar\r\nhere:aquí\r\nhave:tienen\r\nwatered:regó\r\n"
    "could:podría\r\nclose:cierre\r\nwindow:ventana\r\nwill:voluntad\r\ncome:venir\r\nare:son\r\ngoing:yendo\r\n"
    "to:a\r\neat:comer\r\nI'm:soy\r\nworking:trabajo\r\nwater:agua\r\nwant:querer\r\nknow:saber\r\n"
    "I'll:yo\r\nthey'd:ellos\r\nbuy:comprar\r\nthen:entonces\r\nisn't:no es\r\nhouse:casa\r\nhouses:casas\r\n"
    "haven't:no han\r\nworked:trabajado\r\nsee:ver\r\nit:lo\r\nsend:enviar\r\ncan:puede\r\nhelp:ayudar\r\n"
    "didn't:no\r\nfor:para\r\nme:me\r\nseen:visto\r\nhim:él\r\n";
// Some English verbs carry a Spanish infinitive, which matters where the dictionary gives another
// form: "close" is "cierre" there, but "podríamos" needs "cerrar" after it. The Spanish nouns
// carry gender and number for the articles and for "cuánta" or "cuántas". Three Spanish verbs also
// list a future and a conditional, such as "vendrá vendría".
constexpr const char* kClasses =
    "en keep v\nen keys n\nen sister n\nen work v trabajar\nen watered v\nen could v\nen close v cerrar\n"
    "en window n\nen will v\nen come v venir\nen are v\nen going v\nen eat v comer\nen working v\nen water n\n"
    "en want v querer\nen know v\nen buy v comprar\nen house n\nen houses n\nen worked v\nen see v\n"
    "en send v enviar\nen help v ayudar\nen seen v\n"
    "es llaves n f pl\nes hermana n f sg\nes ventana n f sg\nes agua n f sg\nes casa n f sg\nes casas n f pl\n"
    "es venir v vendrá vendría\nes comprar v comprará compraría\nes enviar v enviará enviaría\n";
// Spanish conjugations cut short, and the English verbs' forms.
constexpr const char* kForms =
    "parlavo word forms 1\n"
    "p v.inf:0: v.pri.p1.sg:2:o v.pri.p3.sg:2:a v.pri.p1.pl:2:amos v.pri.p3.pl:2:an v.ifi.p3.sg:2:ó "
    "v.fti.p1.sg:0:é v.fti.p3.sg:0:á v.cni.p3.sg:0:ía v.cni.p3.pl:0:ían v.pp.m.sg:2:ado v.ger:2:ando\n"  // 0
    "p v.inf:0: v.fti.p3.sg:2:drá v.pri.p3.sg:4:iene\n"                                                  // 1
    "p v.inf:0: v.pri.p3.sg:4:uede v.cni.p3.sg:2:ría v.cni.p1.pl:2:ríamos\n"                             // 2
    "p v.inf:0: v.pri.p1.sg:4:e v.pri.p3.sg:4:a v.pri.p3.pl:4:an\n"                                      // 3
    "p v.inf:0: v.pri.p1.sg:3:soy v.pri.p3.sg:3:es v.pri.p3.pl:3:son\n"                                  // 4
    "p v.inf:0: v.pri.p1.sg:2:voy v.pri.p3.sg:2:va v.pri.p3.pl:2:van\n"                                  // 5
    "p v.inf:0: v.pri.p1.sg:2:oy v.pri.p3.sg:2:á v.pri.p3.pl:2:án\n"                                     // 6
    "p v.inf:0: v.pri.p1.sg:4:é v.pri.p3.sg:2:e\n"                                                       // 7
    "p v.inf:0: v.pri.p3.sg:4:iere\n"                                                                    // 8
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:0:ed v.pp:0:ed v.ger:0:ing\n"                           // 9
    "p v.inf:0: v.pres:2:are v.pri.p3.sg:2:is v.past:2:were\n"                                           // 10
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:es v.ger:0:ing\n"                                                // 11
    "p v.inf:0: v.ifi.p1.sg:2:i v.pp.m.sg:2:isto\n"                                                      // 12
    "p v.inf:0: v.pres:0: v.past:2:aw v.pp:0:n\n"                                                        // 13
    "\n"
    "es guardar 0\nes hablar 0\nes trabajar 0\nes regar 0\nes cerrar 0\nes comer 0\nes comprar 0\n"
    "es hacer 7\nes parar 0\nes enviar 0\nes ayudar 0\nes ver 12\nes venir 1\nes poder 2\nes haber 3\nes ser 4\nes ir "
    "5\nes estar 6\nes saber "
    "7\nes querer 8\n"
    "en keep 9\nen work 9\nen water 9\nen close 9\nen eat 9\nen want 9\nen know 9\nen buy 9\nen come 9\n"
    "en be 10\nen go 11\nen send 9\nen help 9\nen see 13\n";

// The text is English and expected is the whole Spanish output. With keep_punctuation false the
// question marks vanish from it, but the accents on question words such as "Dónde" must stay.
struct QuestionRow {
  const char* name;
  bool keep_punctuation;
  const char* text;
  const char* expected;
};

// "You" takes the third person singular, as usted does, so "do you keep" becomes "guarda" with
// both "do" and "you" gone. Leading auxiliaries differ in what they leave: "do" and "will" leave
// no word, "have" becomes "ha", and "could we" becomes "podríamos". The capital moves to whatever
// word comes first after that, as in "Tu hermana".
const QuestionRow kQuestionRows[] = {
    {"do goes, the verb takes the subject's person", true, "Where do you keep the keys?", "¿Dónde guarda las llaves?"},
    {"and with the marks removed", false, "Where do you keep the keys?", "Dónde guarda las llaves"},
    {"a question word cleaned of a mark inside it is read as the sentence ends", true, "Wh?ere do you keep the keys?",
     "¿Dónde guarda las llaves?"},
    {"does before a noun subject goes and gives its capital", true, "Does your sister work here?",
     "¿Tu hermana trabaja aquí?"},
    {"have before its subject is haber, the verb its participle", true, "Have you watered the window?",
     "¿Ha regado la ventana?"},
    {"a modal takes the subject's person, the verb its infinitive", true, "Could we close the window?",
     "¿Podríamos cerrar la ventana?"},
    {"will goes and gives the verb its future", true, "Will you come?", "¿Vendrá?"},
    {"be going to before its subject is ir a", true, "Are you going to eat?", "¿Va a comer?"},
    {"be going to with a contracted subject", true, "I'm going to eat.", "Voy a comer."},
    {"be and an -ing form before its subject is estar and the gerund", true, "Are you working?", "¿Está trabajando?"},
    {"how much agrees with its noun", true, "How much water do you want?", "¿Cuánta agua quiere?"},
    {"how many with a feminine plural noun", true, "How many keys do you keep?", "¿Cuántas llaves guarda?"},
    {"what is qué in a question", true, "What do you want?", "¿Qué quiere?"},
    {"do after do is the verb", true, "What do you do?", "¿Qué hace?"},
    {"a question word after a verb that knows", true, "I don't know where you work.", "No sé dónde trabaja."},
    {"a question word before to, which goes", false, "I know how to work", "Sé cómo trabajar"},
};

const QuestionRow kContractionRows[] = {
    {"I'll: the subject goes, the verb takes the future in its person", true, "I'll buy the keys.",
     "Compraré las llaves."},
    {"they'd gives the conditional", false, "they'd buy", "comprarían"},
    {"I'll within a sentence gives no capital", false, "then I'll buy", "entonces compraré"},
    {"a pronoun before isn't goes, and isn't and an -ing form", false, "she isn't working", "no está trabajando"},
    {"I'm and an -ing form", true, "I'm working.", "Estoy trabajando."},
    {"a pronoun before haven't goes, and haber takes its person", false, "I haven't worked", "No he trabajado"},
    {"a noun subject past doesn't", false, "the house doesn't work", "la casa no trabaja"},
    {"don't gives the plural", false, "the houses don't work", "las casas no trabajan"},
};

// Placement depends on the verb form. The pronoun stands before a conjugated verb ("lo vi"), joins
// an infinitive ("ayudarme") and goes before "he" in "lo he visto". In the last row "para"
// translates "for", but it is also the third person of "parar", which the forms list; the pronoun
// must not move in front of it.
const QuestionRow kObjectPronounRows[] = {
    {"it goes before the conjugated verb, after its no", true, "I didn't see it.", "No lo vi."},
    {"you before a thing given is le, and the sentence's capital stays first", true, "I'll send you the keys.",
     "Le enviaré las llaves."},
    {"a pronoun joins an infinitive", true, "Can you help me?", "¿Puede ayudarme?"},
    {"a pronoun goes between no and haber", true, "I haven't seen him.", "No lo he visto."},
    {"a preposition whose translation is a verb's form keeps its pronoun after it", false, "then for me",
     "entonces para me"},
};

// The three tables above share this fixture, so their rows differ only in text and punctuation,
// never in dictionary, classes or forms.
class QuestionTest : public ::testing::TestWithParam<QuestionRow> {
 protected:
  // The forms work by cutting and adding. "es guardar 0" points to pattern 0, whose
  // v.pri.p3.sg:2:a removes two letters and adds a, giving "guarda". For "venir", pattern 1
  // removes four and adds "iene" for "viene", or removes two and adds "drá" for "vendrá". A
  // pattern's number is its place in the list, so a new one belongs at the end, or the numbers
  // after it shift.
  static RunOptions Options(bool keep_punctuation) { return test::RuleOptions(kClasses, kForms, keep_punctuation); }
  // gtest makes a new fixture object for each row, so the dictionary is parsed afresh and no row
  // can see what another one did.
  const Dictionary dictionary_ = test::DictionaryOf(kDictionary);
};

TEST_P(QuestionTest, EveryRunGivesTheSpanishQuestion) {
  const QuestionRow& row = GetParam();
  // Only the direction from English is tested. The row's name is passed along so that a failure
  // inside the helper can be traced to its sentence.
  test::ExpectEveryRunGives(dictionary_, Direction::EnglishToSpanish, Options(row.keep_punctuation), U32(row.text),
                            row.expected, row.name);
}

// The prefixes keep the three tables apart in the test names, so a row name has to be unique only
// within its own table.
INSTANTIATE_TEST_SUITE_P(Questions, QuestionTest, ::testing::ValuesIn(kQuestionRows), test::ByName());
INSTANTIATE_TEST_SUITE_P(Contractions, QuestionTest, ::testing::ValuesIn(kContractionRows), test::ByName());
INSTANTIATE_TEST_SUITE_P(ObjectPronouns, QuestionTest, ::testing::ValuesIn(kObjectPronounRows), test::ByName());

}  // namespace
}  // namespace parlavo
