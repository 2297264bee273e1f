// The word forms table: a form's readings and a lemma's form with given
// features, both languages, from a small file written here and from the
// default table the tools build; damaged and missing files.
#include "dictionary/word_forms.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

constexpr Language kEn = Language::English, kEs = Language::Spanish;

// A part left at None is not asked for when these features go to Form: Verb(VerbTense::Participle)
// is answered by the first participle of the lemma, whatever its gender.
constexpr WordFeatures Verb(VerbTense tense, Person person = Person::None, Number number = Number::None) {
  return {.category = WordCategory::Verb, .tense = tense, .person = person, .number = number};
}
// Designated initializers must follow the order in which the members are declared, so number stays
// before gender.
constexpr WordFeatures Noun(Number number, Gender gender = Gender::None) {
  return {.category = WordCategory::Noun, .number = number, .gender = gender};
}
constexpr WordFeatures kAdjective{.category = WordCategory::Adjective};

// A "p" line is a paradigm, numbered from 0 in the order of the file. Each of its forms is
// features:cut:ending, where the cut is how many letters go from the lemma's end before the ending
// is added. "life" with n.pl:2:ves gives "li" + "ves" = "lives", and "be" with a cut of 2 is
// replaced as a whole by "was". A lemma line names one paradigm or more, as "live" does with 0 and
// 2.
constexpr const char* kFile =
    "parlavo word forms 1\n"
    "p v.inf:0: v.pres:0: v.pri.p3.sg:0:s v.past:0:d v.pp:0:d\n"  // 0
    "p n.sg:0: n.pl:2:ves\n"                                      // 1
    "p adj:0:\n"                                                  // 2
    "p n.m.sg:0: n.m.pl:0:s n.f.sg:1:a n.f.pl:1:as\n"             // 3
    // Two forms of one set of features: the first is made.
    "p v.ifi.p1.sg:2:\xC3\xA9 v.ifi.p3.sg:2:\xC3\xB3 v.pri.p1.sg:2:o v.pis.p1.sg:1:ra v.pis.p1.sg:1:se "
    "v.pp.m.sg:1:do v.pp.f.sg:1:da\n"                                     // 4
    "p adj.mf.sg:0: adj.mf.pl:0:es\n"                                     // 5
    "p v.inf:0: v.past.p1.sg:2:was v.past.p3.sg:2:was v.past:2:were\r\n"  // 6, and a CR LF line
    "\n"
    "en live 0 2\n"
    "en life 1\n"
    "es ni\xC3\xB1o 3\n"
    "es comprar 4\n"
    "es mejor 5\n"
    "en be 6\n";

// A helper that returns a value can't use ASSERT, which needs a void function, so a failed read is
// reported here and the caller goes on with the table as it is.
WordForms Table(std::string_view bytes = kFile) {
  WordForms forms;
  const Status status = WordForms::FromBytes(bytes, forms);
  EXPECT_TRUE(status.ok()) << status.message();
  return forms;
}

// Joins the readings with spaces in the order Analyses gives them, so that one string compares
// content and order together. A form without readings gives "".
std::string Readings(const WordForms& forms, Language language, std::string_view form) {
  std::vector<WordForms::Analysis> analyses;
  forms.Analyses(language, U32(form), analyses);
  std::string text;
  for (const WordForms::Analysis& a : analyses)
    text += (text.empty() ? "" : " ") + U8(a.lemma) + "/" + WordFeaturesText(a.features);
  return text;
}

struct ReadRow {
  const char* name;
  Language language;
  const char* form;
  const char* expected;  // lemma/features of each reading, in order
};

// The order follows the lemma lines: "live" stands before "life", so the verb's reading of "lives"
// comes first. The file's v.pres is read as the same tense as v.pri and written back as v.pri.
// Accents count here: "compre" has no reading although "compré" has one.
const ReadRow kReadRows[] = {
    {"a verb and a noun, in the file's order", kEn, "lives", "live/v.pri.p3.sg life/n.pl"},
    {"one form of two features and two classes", kEn, "live", "live/v.inf live/v.pri live/adj"},
    {"case folded", kEs, "Compr\xC3\xA9", "comprar/v.ifi.p1.sg"},
    {"accents kept", kEs, "compre", ""},
    {"a form made by a cut and letters", kEs,
     "ni\xC3\xB1"
     "as",
     "ni\xC3\xB1o/n.f.pl"},
    {"the second form of a set of features", kEs, "comprase", "comprar/v.pis.p1.sg"},
    {"one text for two persons", kEn, "was", "be/v.past.p1.sg be/v.past.p3.sg"},
    {"the languages apart", kEs, "lives", ""},
    {"the lemma itself", kEs, "mejor", "mejor/adj.mf.sg"},
};

class WordFormsRead : public testing::TestWithParam<ReadRow> {};

// The temporary table lives to the end of the full expression, and Readings returns a string of
// its own, so nothing is left pointing into the table.
TEST_P(WordFormsRead, GivesEveryReading) {
  const ReadRow& row = GetParam();
  EXPECT_EQ(Readings(Table(), row.language, row.form), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, WordFormsRead, testing::ValuesIn(kReadRows), test::ByName());

struct MakeRow {
  const char* name;
  Language language;
  const char* lemma;
  WordFeatures features;
  const char* expected;  // "" for none
};

// A form answers when it contradicts nothing asked. "live" in the first person can't take
// v.pri.p3.sg and falls to v.pres, which names no person. For "be", v.past.p1.sg wins over the
// plain v.past even though both would answer. "comprar" as a participle gives the first listed,
// v.pp.m.sg:1:do, so "compra" + "do". The noun plural of "live" is none, since "lives" as a noun
// belongs to "life".
const MakeRow kMakeRows[] = {
    {"a preterite", kEs, "comprar", Verb(VerbTense::Preterite, Person::First, Number::Singular), "compr\xC3\xA9"},
    {"the first of two forms", kEs, "comprar", Verb(VerbTense::ImperfectSubjunctive, Person::First, Number::Singular),
     "comprara"},
    {"features not asked: the first that answers", kEs, "comprar", Verb(VerbTense::Participle), "comprado"},
    {"the third person singular", kEn, "live", Verb(VerbTense::Present, Person::Third, Number::Singular), "lives"},
    {"a form for any person", kEn, "live", Verb(VerbTense::Present, Person::First, Number::Singular), "live"},
    {"the form that names the person before the one for all", kEn, "be",
     Verb(VerbTense::Past, Person::First, Number::Singular), "was"},
    {"else the one for all", kEn, "be", Verb(VerbTense::Past, Person::Second, Number::Singular), "were"},
    {"a noun's plural", kEn, "life", Noun(Number::Plural), "lives"},
    {"a feminine plural", kEs, "ni\xC3\xB1o", Noun(Number::Plural, Gender::Feminine),
     "ni\xC3\xB1"
     "as"},
    {"a form of both genders",
     kEs,
     "mejor",
     {.category = WordCategory::Adjective, .number = Number::Plural, .gender = Gender::Feminine},
     "mejores"},
    {"a lemma's second line", kEn, "live", kAdjective, "live"},
    {"case folded", kEs, "COMPRAR", Verb(VerbTense::Preterite, Person::Third, Number::Singular), "compr\xC3\xB3"},
    {"no such class", kEn, "live", Noun(Number::Plural), ""},
    {"no such form", kEs, "comprar", Verb(VerbTense::Future, Person::First, Number::Plural), ""},
    {"no such lemma", kEs, "vivir", Verb(VerbTense::Infinitive), ""},
    {"the languages apart", kEs, "live", Verb(VerbTense::Infinitive), ""},
};

class WordFormsMake : public testing::TestWithParam<MakeRow> {};

TEST_P(WordFormsMake, GivesTheForm) {
  const MakeRow& row = GetParam();
  const WordForms forms = Table();  // the form given back lies in it
  const std::optional<std::u32string_view> form = forms.Form(row.language, U32(row.lemma), row.features);
  // A missing form is turned into "", so the rows that expect "" check that Form gave nothing.
  EXPECT_EQ(form ? U8(*form) : "", row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, WordFormsMake, testing::ValuesIn(kMakeRows), test::ByName());

struct DamageRow {
  const char* name;
  const char* bytes;
  const char* reason;  // a part of the message
};

const DamageRow kDamageRows[] = {
    {"no header", "p v.inf:0:\nen be 0\n", "no word forms file"},
    {"an empty file", "", "no word forms file"},
    {"an unknown feature", "parlavo word forms 1\np v.xyz:0:\n", "line 2: the form \"v.xyz:0:\""},
    {"features without a category first", "parlavo word forms 1\np inf.v:0:\n", "line 2:"},
    {"a feature twice", "parlavo word forms 1\np v.p1.p2:0:\n", "line 2:"},
    {"a cut that is no number", "parlavo word forms 1\np v.inf:x:\n", "line 2:"},
    {"a form without its cut", "parlavo word forms 1\np v.inf\n", "line 2:"},
    {"a paradigm not defined", "parlavo word forms 1\np v.inf:0:\nen be 1\n", "line 3: the paradigm \"1\""},
    {"a paradigm defined after its use", "parlavo word forms 1\nen be 0\np v.inf:0:\n", "line 2:"},
    {"a cut longer than the lemma", "parlavo word forms 1\np v.inf:3:x\nen be 0\n", "line 3: a form cuts more"},
    {"a lemma not UTF-8", "parlavo word forms 1\np n.sg:0:\nes caf\xE9 0\n", "line 3:"},
    {"another language", "parlavo word forms 1\np n.sg:0:\nfr maison 0\n", "line 3:"},
    {"a lemma without a paradigm", "parlavo word forms 1\np n.sg:0:\nen house\n", "line 3:"},
};

class WordFormsDamaged : public testing::TestWithParam<DamageRow> {};

TEST_P(WordFormsDamaged, SaysWhereAndLeavesNothing) {
  const DamageRow& row = GetParam();
  // The table starts out filled, so that the last check shows a failed read clears what was there
  // before.
  WordForms forms = Table();
  const Status status = WordForms::FromBytes(row.bytes, forms);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find(row.reason), std::string::npos) << status.message();
  EXPECT_TRUE(forms.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, WordFormsDamaged, testing::ValuesIn(kDamageRows), test::ByName());

// A paradigm of a thousand forms named four thousand times: a file of
// 20 KB that would make four million forms.
TEST(WordFormsLimits, AFileThatWouldMakeAHugeTableIsRefused) {
  // One line defines 1024 forms and the next names that paradigm 4097 times, which asks for 1024 *
  // 4097 = 4195328 forms from a small file.
  std::string bytes = "parlavo word forms 1\np";
  for (int i = 0; i < 1024; ++i) bytes += " n.sg:0:a";
  bytes += "\nen w";
  for (int i = 0; i < 4097; ++i) bytes += " 0";
  WordForms forms;
  const Status status = WordForms::FromBytes(bytes + "\n", forms);
  ASSERT_FALSE(status.ok());
  // The whole message is compared: the refusal names the lemma's line, where the forms would be
  // made, and not the paradigm's.
  EXPECT_EQ(status.message(), "line 3: the file makes more forms than a table may hold");
}

// GoogleTest builds a new fixture for each test, so no test sees the files another one wrote.
class WordFormsFile : public testing::Test {
 protected:
  void Write(const std::filesystem::path& file, std::string_view bytes) {
    // Binary mode keeps the line ends as given, among them the CR LF line of kFile. The stream is
    // a temporary and closes at the end of the statement, so the bytes are in the file before Load
    // opens it.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  test::TemporaryFolder folder_;
};

TEST_F(WordFormsFile, LoadsAFile) {
  Write(folder_ / "word-forms", kFile);
  WordForms forms;
  ASSERT_TRUE(WordForms::Load(folder_ / "word-forms", forms).ok());
  EXPECT_EQ(Readings(forms, kEs, "compr\xC3\xA9"), "comprar/v.ifi.p1.sg");
  // "live" names two paradigms but counts as one lemma.
  EXPECT_EQ(forms.LemmaCount(), 6u);
}

TEST_F(WordFormsFile, AMissingOrDamagedFileIsNamed) {
  // The paradigm 0 is never defined, so this file opens well and fails only when its content is
  // read.
  Write(folder_ / "damaged", "parlavo word forms 1\nen be 0\n");
  Write(folder_ / "regular", "");
  // Four ways to fail: no such file, no such folder, a regular file used as a folder, and content
  // that is no valid table. Each must name the path and leave the table empty.
  for (const std::filesystem::path& file :
       {folder_ / "missing", folder_ / "no-folder/word-forms", folder_ / "regular/word-forms", folder_ / "damaged"}) {
    WordForms forms = Table();
    const Status status = WordForms::Load(file, forms);
    ASSERT_FALSE(status.ok()) << file;
    EXPECT_NE(status.message().find(file.string()), std::string::npos) << status.message();
    EXPECT_TRUE(forms.empty());
  }
}

// The table the tools build from the Apertium pair's data, where it was built.
class DefaultWordForms : public testing::Test {
 protected:
  // Runs once for the whole suite, so the table is loaded one time and shared by its tests, which
  // only read it. The outcome is kept in loaded_ for SetUp to act on.
  static void SetUpTestSuite() {
    table_ = new WordForms;
    loaded_ = WordForms::Load(DEFAULT_WORD_FORMS, *table_).ok();
  }
  static void TearDownTestSuite() { delete table_; }
  // A skip in SetUp keeps the test's body from running, so a build without the default table
  // reports skipped tests and not failures.
  void SetUp() override {
    if (!loaded_) GTEST_SKIP() << "no default word forms: tools/dictionary/make-default-word-forms builds them";
  }
  // One matching reading is enough, as a form may have others too. The features must be equal in
  // full, with no allowance for parts left at None.
  static bool Reads(Language language, std::string_view form, std::string_view lemma, const WordFeatures& features) {
    std::vector<WordForms::Analysis> analyses;
    table_->Analyses(language, U32(form), analyses);
    for (const WordForms::Analysis& a : analyses)
      if (U8(a.lemma) == lemma && a.features == features) return true;
    return false;
  }
  static inline WordForms* table_ = nullptr;
  static inline bool loaded_ = false;
};

struct BothWaysRow {
  const char* name;
  Language language;
  const char* form;
  const char* lemma;
  WordFeatures features;
};

// "lives" stands here twice, as a form of "live" and of "life", so each reading must be found
// among the others. The pronoun's lemma is "prpers", and its features alone pick out "she".
const BothWaysRow kBothWaysRows[] = {
    {"a preterite", kEs, "compr\xC3\xA9", "comprar", Verb(VerbTense::Preterite, Person::First, Number::Singular)},
    {"a future", kEs, "mostraremos", "mostrar", Verb(VerbTense::Future, Person::First, Number::Plural)},
    {"an imperfect", kEs, "estaban", "estar", Verb(VerbTense::Imperfect, Person::Third, Number::Plural)},
    {"a feminine plural noun", kEs,
     "ni\xC3\xB1"
     "as",
     "ni\xC3\xB1o", Noun(Number::Plural, Gender::Feminine)},
    {"an English past", kEn, "bought", "buy", Verb(VerbTense::Past)},
    {"a third person singular", kEn, "lives", "live", Verb(VerbTense::Present, Person::Third, Number::Singular)},
    {"an English plural noun", kEn, "lives", "life", Noun(Number::Plural)},
    {"an irregular plural", kEn, "children", "child", Noun(Number::Plural)},
    {"an English subject pronoun",
     kEn,
     "she",
     "prpers",
     {.category = WordCategory::Pronoun,
      .person = Person::Third,
      .number = Number::Singular,
      .gender = Gender::Feminine,
      .pronoun = PronounCase::Subject}},
};

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring in beside the one from DefaultWordForms.
class DefaultWordFormsBothWays : public DefaultWordForms, public testing::WithParamInterface<BothWaysRow> {};

TEST_P(DefaultWordFormsBothWays, ReadsTheFormAndMakesIt) {
  const BothWaysRow& row = GetParam();
  EXPECT_TRUE(Reads(row.language, row.form, row.lemma, row.features));
  // The view is only read while table_ is alive, which lasts until the suite is torn down.
  const std::optional<std::u32string_view> made = table_->Form(row.language, U32(row.lemma), row.features);
  EXPECT_EQ(made ? U8(*made) : "", row.form);
}

INSTANTIATE_TEST_SUITE_P(Rows, DefaultWordFormsBothWays, testing::ValuesIn(kBothWaysRows), test::ByName());

}  // namespace
}  // namespace parlavo
