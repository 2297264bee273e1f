/*
 * Checks changing single lines of the index content and finding lines in a loaded dictionary. The
 * edits take the whole content, the text of the line as the user saw it and the position where it
 * was seen, and return new content or a failed status when that line is gone. The searches work on
 * a Dictionary and return line numbers counted from 0, the same numbering the edits use. The last
 * test ties the line that wins a lookup to the text a translation shows.
 */
#include <gtest/gtest.h>

#include "dictionary/index_update.h"
#include "dictionary/line_search.h"
#include "engine/words/lookup.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::DictionaryOf;
using test::U32;

struct EditRow {
  const char* name;
  std::string before;
  std::string seen;
  std::optional<std::string> replacement;  // none: deleted
  // Where the line was seen, counted from 0. It is a hint: the line may have moved since, and
  // among equal lines it tells which copy is meant.
  int near;
  // Because empty stands for a refusal, a row cannot describe an edit that leaves the file without
  // lines.
  std::string after;  // empty: refused
};

class EditIndexLineTest : public ::testing::TestWithParam<EditRow> {};

TEST_P(EditIndexLineTest, ChangesOnlyTheLineSeen) {
  const EditRow& row = GetParam();
  // Kept in a named variable because the call below receives only a view of it; the converted text
  // has to outlive that call.
  const std::optional<std::u32string> replacement =
      row.replacement ? std::optional(U32(*row.replacement)) : std::nullopt;
  const IndexUpdate update =
      EditIndexLine(row.before, U32(row.seen),
                    replacement ? std::optional<std::u32string_view>(*replacement) : std::nullopt, row.near);
  // A refusal must say that the line is "no longer" there, so that the user learns the file has
  // changed since.
  if (row.after.empty()) {
    ASSERT_FALSE(update.status.ok());
    EXPECT_NE(update.status.message().find("no longer"), std::string::npos);
    return;
  }
  ASSERT_TRUE(update.status.ok()) << update.status.message();
  EXPECT_EQ(update.content, row.after);
}

// The text decides and near only chooses: a line seen at 0 is found at 2 after two pairs were put
// above it, and of two equal "x:y" lines near 1 changes the second. A replacement is written in
// the file's own encoding, so á is \xE1 in a Windows-1252 file and ñ is \xC3\xB1 in a UTF-8 one,
// while the other lines keep their letters and take CR LF ends.
INSTANTIATE_TEST_SUITE_P(
    EditIndexLine, EditIndexLineTest,
    ::testing::Values(
        EditRow{"corrected", "dog:perro\r\ncat:gato\r\n", "cat:gato", "cat:gata", 1, "dog:perro\r\ncat:gata\r\n"},
        EditRow{"deleted", "dog:perro\r\ncat:gato\r\nsun:sol\r\n", "cat:gato", std::nullopt, 1,
                "dog:perro\r\nsun:sol\r\n"},
        // Another Parlavo put pairs first since the line was seen at 0.
        EditRow{"lines added above meanwhile", "a:b\r\nc:d\r\ncat:gato\r\n", "cat:gato", std::nullopt, 0,
                "a:b\r\nc:d\r\n"},
        EditRow{"the copy seen, not the first", "x:y\r\nx:y\r\n", "x:y", "x:z", 1, "x:y\r\nx:z\r\n"},
        EditRow{"gone meanwhile", "dog:perro\r\n", "cat:gato", "cat:gata", 1, ""},
        EditRow{"Windows-1252 kept", "tree:\xC1rbol\nsun:sol\n", "tree:Árbol", "tree:árbol", 0,
                "tree:\xE1rbol\r\nsun:sol\r\n"},
        EditRow{"UTF-8 kept with its mark", "\xEF\xBB\xBFtree:\xC3\x81rbol \xE2\x86\x92\r\nniño:boy\r\n", "niño:boy",
                "child:niño", 1, "\xEF\xBB\xBFtree:\xC3\x81rbol \xE2\x86\x92\r\nchild:ni\xC3\xB1o\r\n"}),
    test::ByName());

TEST(MoveIndexLineFirst, PutsTheLineFirstAndKeepsTheOthersInOrder) {
  const IndexUpdate moved = MoveIndexLineFirst("a:b\r\nc:d\r\ne:f\r\n", U"e:f", 2);
  ASSERT_TRUE(moved.status.ok());
  EXPECT_EQ(moved.content, "e:f\r\na:b\r\nc:d\r\n");
  // A line that is not in the content is refused here as well, instead of being added at the top.
  EXPECT_FALSE(MoveIndexLineFirst("a:b\r\n", U"e:f", 0).status.ok());
}

TEST(LineSearch, FindsEitherColumnWithoutRegardToCaseOrAccents) {
  const Dictionary dictionary = DictionaryOf("house:casa\r\nhouses:casas\r\ntree:árbol\r\nCASTLE:castillo\r\n");
  const LineSearch search(dictionary);
  const auto Lines = [&](std::u32string_view query, std::size_t limit = 100) { return search.Find(query, limit); };
  EXPECT_EQ(Lines(U"cas").lines, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(Lines(U"ARBOL").lines, (std::vector<int>{2}));
  EXPECT_EQ(Lines(U"Árb").lines, (std::vector<int>{2}));
  // "house:casa" and "CASTLE:castillo" contain "e:c" across the colon; "houses:casas" has "s:c"
  // there and is left out.
  EXPECT_EQ(Lines(U"e:c").lines, (std::vector<int>{0, 3}));  // a pair as a line holds it
  EXPECT_TRUE(Lines(U"→").lines.empty());
  EXPECT_TRUE(Lines(U"zzz").lines.empty());
  const LineSearch::Result first = Lines(U"s", 2);
  EXPECT_EQ(first.lines, (std::vector<int>{0, 1}));
  EXPECT_EQ(first.total, 3u);  // each line counted once however often it holds the query
  // An empty query matches every line.
  EXPECT_EQ(Lines(U"").total, 4u);
}

TEST(LinesWithWord, GivesEverySenseOfAWordInFileOrder) {
  const Dictionary dictionary = DictionaryOf("bank:banco\r\nbench:banco\r\nbank:orilla\r\nBanco:bank\r\n");
  EXPECT_EQ(LinesWithWord(dictionary, WordColumns::Side::Spanish, U"BANCO"), (std::vector<int>{0, 1}));
  EXPECT_EQ(LinesWithWord(dictionary, WordColumns::Side::English, U"bank"), (std::vector<int>{0, 2}));
  EXPECT_TRUE(LinesWithWord(dictionary, WordColumns::Side::English, U"ban").empty());
}

// The line the cascade takes, and the text it makes of it: the same as
// a translation of the word gives.
TEST(WinningMatch, NamesTheLineAndTheStepTheTranslationTakes) {
  const Dictionary dictionary = DictionaryOf("house:casa\r\nhome:casa\r\nnation:nacional\r\n");
  const DirectionIndex& index = dictionary.Index(Direction::SpanishToEnglish);
  const struct {
    std::u32string word;
    std::optional<LookupStep> step;
    std::uint32_t line;
  } cases[] = {{U"Casa", LookupStep::Exact, 0},
               {U"casas", LookupStep::Plural, 0},
               {U"nacionalidad", LookupStep::Shortened, 2},
               {U"xyz", std::nullopt, 0}};
  for (const auto& c : cases) {
    const std::optional<IndexMatch> match = WinningMatch(index, c.word);
    // Must come before match is used: it stops the test when only one side has a value, so past
    // the continue both can be dereferenced.
    ASSERT_EQ(match.has_value(), c.step.has_value()) << test::U8(c.word);
    if (!match) continue;
    EXPECT_EQ(match->step, *c.step);
    EXPECT_EQ(match->line, c.line);
    // The text is made from the match and the word as typed together, and has to equal what
    // LookupWord gives for the same word.
    EXPECT_EQ(MatchText(*match, c.word), LookupWord(dictionary, c.word, Direction::SpanishToEnglish).text);
  }
}

}  // namespace
}  // namespace parlavo
