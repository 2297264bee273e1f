/*
 * Checks how the tags and line breaks of a text block are carried over to its translation. Each
 * row supplies by hand what a translation run would give, the translated text and the place of
 * every word in it, so no dictionary is needed. PlaceMarks turns marks at offsets in the source
 * into marks at offsets in the translation, and WriteBlock then writes the text with those marks
 * in it. The result is compared as one UTF-8 string.
 */
#include "documents/text_block.h"

#include <gtest/gtest.h>

#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

// A block, a translation and where the run put each word, as a run over
// them would give them; the block written with its marks placed.
struct PlaceRow {
  const char* name;
  std::u32string text;
  std::vector<InlineMark> marks;
  std::u32string translation;
  // Each entry is begin and end in text, then begin and end in translation, with the end past the
  // last character. {5, 11, 0, 5} says that "blanca" at 5 to 11 became "white" at 0 to 5.
  std::vector<PlacedWord> words;
  std::string written;
};

// parent is the index of the enclosing mark in the same list, or -1 for none: Tag(3, 7, "b", 0)
// lies inside the list's first mark.
InlineMark Tag(std::size_t begin, std::size_t end, const char* name, std::ptrdiff_t parent = -1) {
  return {begin, end, std::string("<") + name + ">", std::string("</") + name + ">", false, false, parent};
}
// A break is a point, so begin equals end and it has no closing text. It sets both flags, where
// the <br> of the last row sets just the first.
InlineMark Break(std::size_t at, std::ptrdiff_t parent = -1) { return {at, at, "\n", {}, true, true, parent}; }

// In the crossing row, <i> holds "the" and "house" and so runs from 0 to 15, while <b> holds
// "white" and "well" and would run from 4 to 20. To keep the nesting valid <b> starts at 15, which
// leaves "white" outside it and the space before "well" inside. In the row of the break after a
// moved word, "house" ends the translation with no space after it, so the break takes the space at
// 5. A translation of one word has no space to give, and the break is dropped.
const PlaceRow kPlaceRows[] = {
    {"a tag follows its word across the noun and its adjective",
     U"casa blanca",
     {Tag(0, 4, "b")},
     U"white house",
     {{0, 4, 6, 11}, {5, 11, 0, 5}},
     "white <b>house</b>"},
    {"nested tags keep their nesting",
     U"la casa blanca",
     {Tag(0, 14, "i"), Tag(3, 7, "b", 0)},
     U"the white house",
     {{0, 2, 0, 3}, {3, 7, 10, 15}, {8, 14, 4, 9}},
     "<i>the white <b>house</b></i>"},
    {"a tag inside a word kept as long stays at its letters",
     U"casa",
     {Tag(2, 4, "b")},
     U"casa",
     {{0, 4, 0, 4}},
     "ca<b>sa</b>"},
    {"a tag inside a word that changed wraps the whole translation",
     U"casa",
     {Tag(2, 4, "b")},
     U"house",
     {{0, 4, 0, 5}},
     "<b>house</b>"},
    {"a mark the translation kept stays inside the tag",
     U"\"casa\"",
     {Tag(0, 6, "q")},
     U"\"house\"",
     {{1, 5, 1, 6}},
     "<q>\"house\"</q>"},
    {"a line break takes the place of the space after its word",
     U"hola mundo",
     {Break(4)},
     U"hello world",
     {{0, 4, 0, 5}, {5, 10, 6, 11}},
     "hello\nworld"},
    {"a line break after a word moved to the end takes the space before it",
     U"casa blanca",
     {Break(4)},
     U"white house",
     {{0, 4, 6, 11}, {5, 11, 0, 5}},
     "white\nhouse"},
    {"a line break in a translation of one word joins the lines",
     U"buenos días",
     {Break(6)},
     U"hello",
     {{0, 11, 0, 5}},
     "hello"},
    {"a tag around no word stays where its text was",
     U"casa ¡",
     {Tag(5, 6, "b")},
     U"house",
     {{0, 4, 0, 5}},
     "house<b></b>"},
    {"a tag around marks alone wraps them where the translation kept them",
     U"mundo.",
     {Tag(0, 5, "i"), Tag(5, 6, "b")},
     U"world.",
     {{0, 5, 0, 5}},
     "<i>world</i><b>.</b>"},
    {"tags on words that change places change places",
     U"casa blanca",
     {Tag(0, 4, "i"), Tag(5, 11, "b")},
     U"white house",
     {{0, 4, 6, 11}, {5, 11, 0, 5}},
     "<b>white</b> <i>house</i>"},
    {"a tag whose word moved among another's words goes inside it",
     U"la casa blanca",
     {Tag(0, 7, "i"), Tag(8, 14, "b")},
     U"the white house",
     {{0, 2, 0, 3}, {3, 7, 10, 15}, {8, 14, 4, 9}},
     "<i>the <b>white</b> house</i>"},
    {"a line break that moved among a tag's words goes inside it",
     U"la casa blanca",
     {Tag(0, 7, "i"), Break(7)},
     U"the white house",
     {{0, 2, 0, 3}, {3, 7, 10, 15}, {8, 14, 4, 9}},
     "<i>the white\nhouse</i>"},
    {"a tag that would cross another stops at its edge",
     U"la casa blanca bien",
     {Tag(0, 7, "i"), Tag(8, 19, "b")},
     U"the white house well",
     {{0, 2, 0, 3}, {3, 7, 10, 15}, {8, 14, 4, 9}, {15, 19, 16, 20}},
     "<i>the white house</i><b> well</b>"},
    {"an empty block keeps its points", U"", {{0, 0, "<br>", {}, true, false, -1}}, U"", {}, "<br>"},
};

class PlaceMarksTest : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(PlaceMarksTest, WritesEachTagAroundItsWords) {
  const PlaceRow& row = GetParam();
  const TextBlock block{row.text, row.marks};
  // WriteBlock leaves the encoding of text to its caller; this one adds plain UTF-8 and escapes
  // nothing, so quotes in a row are written as they stand.
  const auto utf8 = [](std::u32string_view text, std::string& bytes) { bytes += test::U8(text); };
  std::string written;
  WriteBlock(row.translation, PlaceMarks(block, row.translation, row.words), utf8, written);
  EXPECT_EQ(written, row.written);
}

INSTANTIATE_TEST_SUITE_P(Documents, PlaceMarksTest, ::testing::ValuesIn(kPlaceRows), test::ByName());

}  // namespace
}  // namespace parlavo
