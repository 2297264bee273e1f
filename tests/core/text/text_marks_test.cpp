/*
 * Checks how marks over stretches of a text follow its edits and how they are looked up by range
 * or by position. A mark is a start and a length. ShiftMarks and MarkAt count the place just past
 * a mark as belonging to it, while MarksIn does not.
 */
#include "text/text_marks.h"

#include <gtest/gtest.h>

namespace parlavo {
namespace {

using Kind = TextMark::Kind;

// "The home white is big": "home" (4, 4) guessed, "white" (9, 5) unknown.
std::vector<TextMark> Marks() { return {{4, 4, Kind::Guessed}, {9, 5, Kind::Unknown}}; }

// An edit drops the marks it overlaps or touches at either end and moves later ones by added less
// removed: 3 characters removed at 0 take 4 to 1 and 9 to 6. Replacing the space from 8 to 9
// touches both marks.
TEST(ShiftMarks, MovesWhatFollowsAnEditAndDropsWhatItMeets) {
  const struct {
    const char* name;
    std::size_t position, removed, added;
    std::vector<TextMark> after;
  } rows[] = {
      {"typed before both", 0, 0, 2, {{6, 4, Kind::Guessed}, {11, 5, Kind::Unknown}}},
      {"a word removed before both", 0, 3, 0, {{1, 4, Kind::Guessed}, {6, 5, Kind::Unknown}}},
      {"typed inside the first", 6, 0, 1, {{10, 5, Kind::Unknown}}},
      {"typed just after the first", 8, 0, 1, {{10, 5, Kind::Unknown}}},
      {"typed just before the second", 9, 0, 3, {{4, 4, Kind::Guessed}}},
      {"both replaced at once", 2, 10, 1, {}},
      {"after both", 20, 0, 5, Marks()},
      {"the space between them replaced", 8, 1, 1, {}},
  };
  for (const auto& row : rows) {
    std::vector<TextMark> marks = Marks();
    ShiftMarks(marks, row.position, row.removed, row.added);
    EXPECT_EQ(marks, row.after) << row.name;
  }
}

// A range leaves out its last place: 0 to 4 misses the mark that starts at 4, and 0 to 5 meets it.
TEST(MarksIn, GivesTheMarksThatReachIntoARange) {
  const std::vector<TextMark> marks = Marks();
  EXPECT_EQ(MarksIn(marks, 0, 4).size(), 0u);
  EXPECT_EQ(MarksIn(marks, 0, 5).size(), 1u);
  EXPECT_EQ(MarksIn(marks, 7, 10).size(), 2u);
  EXPECT_EQ(MarksIn(marks, 8, 9).size(), 0u);  // between them
  EXPECT_EQ(MarksIn(marks, 13, 100).front(), marks[1]);
  EXPECT_EQ(MarksIn(marks, 14, 100).size(), 0u);
}

TEST(MarkAt, FindsTheMarkUnderAPositionItsEndIncluded) {
  const std::vector<TextMark> marks = Marks();
  EXPECT_EQ(MarkAt(marks, 3), nullptr);
  EXPECT_EQ(MarkAt(marks, 4), &marks[0]);
  EXPECT_EQ(MarkAt(marks, 8), &marks[0]);
  EXPECT_EQ(MarkAt(marks, 9), &marks[1]);
  EXPECT_EQ(MarkAt(marks, 15), nullptr);
}

}  // namespace
}  // namespace parlavo
