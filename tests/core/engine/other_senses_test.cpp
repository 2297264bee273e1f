/*
 * Checks which dictionary lines could translate a word and what each would put in the text, then
 * what moving a line to the front would do to lookups in the opposite direction. Both tests share
 * a dictionary in which casa, house and home each stand on two lines. Lines are known by their
 * number in file order, counted from zero.
 */
#include "engine/other_senses.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

constexpr const char* kDictionary = "home:casa\r\nhouse:casa\r\nhouse:vivienda\r\nhello:hola\r\nhome:hogar\r\n";

TEST(OtherSensesTest, ListsTheLineUsedThenTheOthersAsTheyWouldStand) {
  const Dictionary dictionary = test::DictionaryOf(kDictionary);
  const struct {
    const char* name;
    WordPlace place;
    Direction direction;
    // Each pair is a line number and the text in the case and plural of the word asked about. An
    // empty list expects no result at all, so a result holding zero senses would fail the row.
    std::vector<std::pair<int, const char*>> senses;  // none: no senses
  } rows[] = {
      {"plural and capital kept", {U"Casas", 0, 0, false}, Direction::SpanishToEnglish, {{0, "Homes"}, {1, "Houses"}}},
      {"accents folded", {U"CASA", 0, 0, false}, Direction::SpanishToEnglish, {{0, "HOME"}, {1, "HOUSE"}}},
      {"one sense", {U"hola", 0, 0, false}, Direction::SpanishToEnglish, {{3, "hello"}}},
      {"the other direction", {U"house", 0, 0, false}, Direction::EnglishToSpanish, {{1, "casa"}, {2, "vivienda"}}},
      {"a phrase", {U"sin embargo", 0, 0, true}, Direction::SpanishToEnglish, {}},
      {"copied through", {U"xyzzy", 0, 0, false}, Direction::SpanishToEnglish, {}},
  };
  for (const auto& row : rows) {
    const std::optional<OtherSenses> found = FindOtherSenses(dictionary, row.direction, row.place);
    ASSERT_EQ(found.has_value(), !row.senses.empty()) << row.name;
    // A row that expects nothing is finished here, and found must not be read when it is empty.
    if (!found) continue;
    // Stops the test on a different size, so that the loop below cannot index past the senses
    // found.
    ASSERT_EQ(found->senses.size(), row.senses.size()) << row.name;
    for (std::size_t i = 0; i < row.senses.size(); ++i) {
      EXPECT_EQ(found->senses[i].line, row.senses[i].first) << row.name;
      EXPECT_EQ(U8(found->senses[i].text), row.senses[i].second) << row.name;
    }
  }
}

TEST(OtherSensesTest, SaysWhatPuttingALineFirstChangesTheOtherWay) {
  const Dictionary dictionary = test::DictionaryOf(kDictionary);
  // "house:casa" first: from English "house" stays "casa"; "home:hogar"
  // first: from English "home" becomes "hogar" instead of "casa".
  const OtherWay same = WhatPuttingFirstChanges(dictionary, Direction::SpanishToEnglish, 1);
  EXPECT_EQ(same.direction, Direction::EnglishToSpanish);
  EXPECT_EQ(U8(same.word), "house");
  EXPECT_EQ(U8(same.becomes), "casa");
  EXPECT_EQ(same.instead_of, std::nullopt);
  const OtherWay changed = WhatPuttingFirstChanges(dictionary, Direction::SpanishToEnglish, 4);
  EXPECT_EQ(U8(changed.becomes), "hogar");
  ASSERT_TRUE(changed.instead_of.has_value());
  EXPECT_EQ(U8(*changed.instead_of), "casa");
}

}  // namespace
}  // namespace parlavo
