/*
 * Checks that UTF-8 bytes cut in two at any place decode as the whole does, when the unfinished
 * tail is carried into the second piece.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace parlavo {
namespace {

TEST(Utf8, DecodesPiecesCutInsideASequence) {
  const std::string bytes = "a\xC3\xB1o \xE2\x82\xAC\xF0\x9F\x98\x80";
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    std::u32string text;
    std::string rest = bytes.substr(0, cut);
    bool invalid = false;
    // With cut 2 the piece is "a\xC3": one byte is complete, and \xC3 waits to be joined with
    // \xB1.
    std::size_t complete = utf8::CompletePrefix(rest, invalid);
    ASSERT_FALSE(invalid) << cut;
    utf8::DecodeAppend(std::string_view(rest).substr(0, complete), text);
    rest = rest.substr(complete) + bytes.substr(cut);
    complete = utf8::CompletePrefix(rest, invalid);
    ASSERT_FALSE(invalid);
    ASSERT_EQ(complete, rest.size());
    utf8::DecodeAppend(rest, text);
    EXPECT_EQ(text, utf8::Decode(bytes)) << cut;
  }
}

}  // namespace
}  // namespace parlavo
