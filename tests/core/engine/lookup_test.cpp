/*
 * Checks how a single word is translated through a dictionary: which line answers, what happens to
 * the ending, and which capitals the result gets. One table of cases drives two lookup functions,
 * LookupWord and LinearLookupWord, so both are held to the same answers. The same table, with some
 * hyphenated words added, then checks that the parts from LookupParts, joined again, give
 * LookupWord's text. A second table checks MatchCase alone, which gives a result the capitals of a
 * source word.
 */
#include "engine/words/lookup.h"

#include <gtest/gtest.h>

#include "engine/words/match_case.h"
#include "reference/linear_cascade.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::DictionaryOf;
using test::U32;
using test::U8;

using LookupFunction = Lookup (*)(const Dictionary&, std::u32string_view, Direction);

// The dictionary is given as file text, one pair a line with English left of the colon. The parts
// test below reads neither expected nor unknown, so the rows it adds leave them blank.
struct CascadeCase {
  const char* name;
  const char* dictionary;
  const char* word;
  Direction direction;
  const char* expected;
  bool unknown;
};

constexpr const char* kBasic = "hello:hola\r\ncat:gato\r\nhouse:casa\r\n";
constexpr auto kEs = Direction::SpanishToEnglish;
constexpr auto kEn = Direction::EnglishToSpanish;

// The order of the steps decides many rows. "casamiento" loses six letters to reach "casa", and
// that wins over the longer common beginning with "casamento"; "hol" is too short for either.
// "años" has no exact line, so the fold makes it "anos", which without its s meets "ano" and gives
// "anus" plus s. "abcdefgh" shares six letters with "abcdefzz" but five with "abcdexyz", so the
// later line wins.
const CascadeCase kCascadeCases[] = {
    {"exact keeps the capital", kBasic, "Hola", kEs, "Hello", false},
    {"plural", kBasic, "gatos", kEs, "cats", false},
    {"plural before shortening", kBasic, "casas", kEs, "houses", false},
    {"plural of hola", kBasic, "holas", kEs, "hellos", false},
    {"shortening by one", kBasic, "holaa", kEs, "hello", false},
    {"three letters are unknown", kBasic, "hol", kEs, "hol", true},
    {"shortening by three", kBasic, "holanda", kEs, "hello", false},
    {"shortening to four letters", kBasic, "casamiento", kEs, "house", false},
    {"shortening runs before common beginning", "marry:casamento\r\nhouse:casa\r\n", "casamiento", kEs, "house", false},
    {"common beginning", "cat:gatitos\r\n", "gatito", kEs, "cat", false},
    {"common beginning keeps the dictionary case", "cat:gatitos\r\n", "Gatito", kEs, "cat", false},
    {"matching ignores case", "hello:HOLA\r\n", "Hola", kEs, "Hello", false},
    {"english to spanish plural", "cat:gato\r\n", "Cats", kEn, "Gatos", false},
    {"digits keep their code", "3:tres\r\n", "tres", kEs, "3", false},
    {"capital source lowers nothing that is no letter", "{x}:llave\r\n", "Llave", kEs, "{x}", false},
    {"capital source raises a windows-1252 letter", "š:letra\r\n", "Letra", kEs, "Š", false},
    {"first match in file order", "dog:can\r\ndog:perro\r\n", "dog", kEn, "can", false},
    {"accent folded dictionary side", "tree:Árbol\r\n", "arbol", kEs, "tree", false},
    {"accent folded text", "tree:arbol\r\n", "Árbol", kEs, "Tree", false},
    {"english side keeps its accent", "Árbol:tree\r\n", "Árbol", kEn, "Tree", false},
    {"spaced sides never match exactly", "dog : perro\r\n", "perro", kEs, "perro", true},
    {"longest common beginning wins over an earlier shorter one", "first:abcdexyz\r\nsecond:abcdefzz\r\n", "abcdefgh",
     kEs, "second", false},
    {"characters outside windows-1252 pass through", kBasic, "Жук", kEs, "Жук", true},
    {"unicode simple folding beyond windows-1252", "kilogram:kilo\r\n", "\u212Ailo", kEs, "Kilogram", false},
    {"empty word matches a blank slot", "hello:\r\n", "", kEs, "hello", false},
    {"empty word with no blank slot", kBasic, "", kEs, "", false},
    {"plural through a blank slot", "\r\nx:y\r\n", "s", kEs, "s", false},
    {"accented word finds its own line first", "the:el\r\nhe:él\r\n", "él", kEs, "he", false},
    {"plain word finds the first folded line", "he:él\r\nthe:el\r\n", "el", kEs, "he", false},
    {"accented step ignores case", "the:el\r\nhe:Él\r\n", "éL", kEs, "he", false},
    {"accented word without its line falls back to the fold", "the:el\r\n", "Él", kEs, "The", false},
    {"accented step is exact only", "anus:ano\r\nyear:año\r\n", "años", kEs, "anuss", false},
    {"accented english word finds its own line", "cafe:x\r\ncafé:café\r\n", "Café", kEn, "Café", false},
    {"accented english word falls back to the fold", "cafe:x\r\n", "café", kEn, "x", false},
    {"spanish value keeps its accents", "year:año\r\n", "Year", kEn, "Año", false},
    {"plural value keeps its accents", "tree:árbol\r\n", "trees", kEn, "árbols", false},
    {"unknown word keeps its accents", kBasic, "Canción", kEs, "Canción", true},
};

// The parameter is the lookup function itself, so a case added to the table binds both
// implementations without further code.
class CascadeTest : public ::testing::TestWithParam<LookupFunction> {};

TEST_P(CascadeTest, FollowsTheCascade) {
  // All rows run inside one test. EXPECT rather than ASSERT lets the rows after a failed one still
  // run, and the streamed name tells which row failed.
  for (const CascadeCase& c : kCascadeCases) {
    const Dictionary d = DictionaryOf(c.dictionary);
    const Lookup result = GetParam()(d, U32(c.word), c.direction);
    EXPECT_EQ(U8(result.text), c.expected) << c.name;
    EXPECT_EQ(result.unknown, c.unknown) << c.name;
  }
}

// A fixed name is enough while each suite has a single value. A second value in one suite would
// repeat the name, which gtest rejects.
const auto kNoParamName = [](const auto&) { return std::string("cascade"); };
INSTANTIATE_TEST_SUITE_P(Indexed, CascadeTest, ::testing::Values(&LookupWord), kNoParamName);
INSTANTIATE_TEST_SUITE_P(Linear, CascadeTest, ::testing::Values(&LinearLookupWord), kNoParamName);

// What the windows explain is what the run emits: the parts, each matched
// or copied, joined by their hyphens, are the run's translation.
TEST(LookupPartsTest, AreWhatTheRunEmits) {
  std::vector<CascadeCase> cases(std::begin(kCascadeCases), std::end(kCascadeCases));
  const char* compounds = "hello:hola\r\nworld:mundo\r\nhello-world:hola-todos\r\nhouse:casa\r\n";
  // The odd shapes matter here: doubled, leading and trailing hyphens, and parts that no line
  // matches. The word doubles as the row's name.
  for (const char* word : {"hola-mundo", "Hola-zzz", "hola--mundo", "-casas-", "hola-todos", "1-2", "x-casas"})
    cases.push_back({word, compounds, word, kEs, "", false});
  for (const CascadeCase& c : cases) {
    const Dictionary d = DictionaryOf(c.dictionary);
    const std::u32string word = U32(c.word);
    std::u32string joined;
    for (const WordPart& part : LookupParts(d.Index(c.direction), word)) {
      // The parts' ranges leave the hyphens out, so one is put back before each part that does not
      // start the word.
      if (part.start > 0) joined.push_back(U'-');
      // Start and length count code points of the UTF-32 word, not bytes of its UTF-8 form. A
      // start equal to the word's size is still valid for substr and gives an empty piece.
      const std::u32string_view piece = std::u32string_view(word).substr(part.start, part.length);
      joined += part.match ? MatchText(*part.match, piece) : std::u32string(piece);
    }
    EXPECT_EQ(U8(joined), U8(LookupWord(d, word, c.direction).text)) << c.name;
  }
  const Dictionary d = DictionaryOf(compounds);
  EXPECT_EQ(LookupParts(d.Index(kEs), U"hola-mundo").size(), 2u);
  EXPECT_EQ(LookupParts(d.Index(kEs), U"hola-todos").size(), 1u);  // found whole first
}

struct MatchCaseRow {
  const char* result;
  const char* source;
  const char* expected;
};

// One capital letter alone asks only for a first capital, so "A" makes "To", while "ÁRBOL" makes
// "TREE". "ß" stays as it is because it has no single capital in simple case mapping. "iPhone"
// after "Teléfono" has only its first letter raised and keeps the P.
const MatchCaseRow kMatchCaseRows[] = {
    {"hello", "Hola", "Hello"},
    {"Hello", "hola", "hello"},
    {"ñu", "Ñandú", "Ñu"},
    {"Ñu", "ñandú", "ñu"},
    {"3", "tres", "3"},
    {"{", "Ab", "{"},
    {"šal", "Sal", "Šal"},
    {"ÿes", "Yes", "Ÿes"},
    {"hello", "3x", "hello"},
    {"", "Hola", ""},
    {"hello", "", "hello"},
    {"ßa", "Sa", "ßa"},
    {"hola", "Жук", "Hola"},
    {"Hola", "жук", "hola"},
    {"tree", "ÁRBOL", "TREE"},
    {"ñu", "ÑU!", "ÑU"},
    {"tree", "Árbol", "Tree"},
    {"to", "A", "To"},
    {"the cat", "EL-G", "THE CAT"},
    // The same word but for case is written as typed; no small letter before capitals.
    {"HTTPs", "https", "https"},
    {"HTTPs", "Https", "Https"},
    {"Linux", "lInux", "lInux"},
    {"USB-C", "usbc", "USB-C"},
    {"iPhone", "Teléfono", "IPhone"},
    {"eBay", "subasta", "eBay"},
    // The English I stays a capital; a word that only begins with I does not.
    {"I", "yo", "I"},
    {"I'm", "estoy", "I'm"},
    {"I will", "iré", "I will"},
    {"Ice", "hielo", "ice"},
    {"I", "YO", "I"},
};

class MatchCaseTest : public ::testing::Test, public ::testing::WithParamInterface<MatchCaseRow> {};

TEST_P(MatchCaseTest, ChangesTheCaseOfLettersOnly) {
  const MatchCaseRow& c = GetParam();
  EXPECT_EQ(U8(MatchCase(U32(c.result), U32(c.source))), c.expected) << c.source;
}

// The rows have no name field, so result and source together make one. That pair has to differ
// from row to row, as gtest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(MatchCase, MatchCaseTest, ::testing::ValuesIn(kMatchCaseRows), [](const auto& info) {
  return test::RowName(std::string(info.param.result) + " as " + info.param.source);
});

}  // namespace
}  // namespace parlavo
