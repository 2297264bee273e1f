/*
 * Runs small Spanish Markdown documents through the translation command and compares the whole
 * output, so a marker, line end or byte that moves by mistake fails a test just as a wrong word
 * does. The fixture sets up a dictionary and word classes; each Run then fills out_ and err_,
 * which the checks read before the next Run replaces them. One suite goes round the command and
 * calls ReadMarkdown and WriteDocument directly, to show that reading alone loses nothing. The
 * last suite covers input refused for its nesting.
 */
#include "documents/markdown.h"

#include <gtest/gtest.h>

#include <string>

#include "document_command.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

class MarkdownTest : public test::DocumentCommand {
 protected:
  // Dictionary lines are english:spanish, while the class lines name the language, the word and
  // its class. The classes are what let a noun and its adjective change places: casa is a noun and
  // blanca an adjective, so "casa blanca" becomes "white house". A new row that needs reordering
  // needs its words in both lists.
  void SetUp() override {
    Use("house:casa\r\nwhite:blanca\r\nthe:la\r\nhello:hola\r\nworld:mundo\r\nsong:canción\r\nbig:grande\r\n",
        "es casa n f sg\nes blanca adj\nes grande adj\nen house n\nen white adj\nen big adj\n");
  }
};

struct MarkdownRow {
  const char* name;
  std::string document, translation;
};

// Words without an entry, such as "y", pass through unchanged. Marks go with their word: in "La
// **casa** blanca" the bold moves to the end with "house". Line breaks keep their place among the
// words instead: "> la casa\n> blanca" breaks after the second word, and so does "> the white\n>
// house". A word marked only in part, "ca**sa**", comes out marked whole, as half of "house"
// matches no half of "casa".
const MarkdownRow kMarkdownRows[] = {
    {"strong emphasis follows its word across the noun and its adjective", "La **casa** blanca\n",
     "The white **house**\n"},
    {"a link follows its word, its destination kept", "la [casa](la-casa.md) blanca\n",
     "the white [house](la-casa.md)\n"},
    {"emphasis in both spellings, nested and strikethrough", "la _casa_ y __hola__ y ***mundo*** y ~~la~~ casa\n",
     "the _house_ y __hello__ y ***world*** y ~~the~~ house\n"},
    {"the markers of headings, lists, quotes and tasks stay",
     "# Hola mundo #\n\nla casa\n=====\n\n- [ ] la casa\n- hola\n\n1. mundo\n\n> la *casa*\n",
     "# Hello world #\n\nthe house\n=====\n\n- [ ] the house\n- hello\n\n1. world\n\n> the *house*\n"},
    {"code spans, indented and fenced code stay",
     "la `la casa` casa\n\n    la casa\n\n```es\nla casa\n```\n\n~~~\nhola\n~~~\n",
     "the `la casa` house\n\n    la casa\n\n```es\nla casa\n```\n\n~~~\nhola\n~~~\n"},
    {"link destinations, titles, references and autolinks stay",
     "[la casa](casa.md \"la casa\") y [hola][mundo] y <http://la.casa/hola>\n\n[mundo]: http://mundo \"Hola\"\n",
     "[the house](casa.md \"la casa\") y [hello][mundo] y <http://la.casa/hola>\n\n[mundo]: http://mundo \"Hola\"\n"},
    {"images, html tags and html blocks stay whole",
     "hola ![la casa](casa.png) <b>mundo</b>\n\n<div>\nla casa\n</div>\n",
     "hello ![la casa](casa.png) <b>world</b>\n\n<div>\nla casa\n</div>\n"},
    {"references and escapes are written back as the document wrote them",
     "la canci&oacute;n &amp; \\[la casa\\] &#233;\n", "the song &amp; \\[the house\\] &#233;\n"},
    {"front matter stays", "---\ntitle: la casa\n---\nla casa\n", "---\ntitle: la casa\n---\nthe house\n"},
    {"each table cell is a block", "| la casa | hola |\n|---|:-:|\n| **la casa** blanca | mundo |\n",
     "| the house | hello |\n|---|:-:|\n| **the white house** | world |\n"},
    {"a paragraph is one sentence across its lines and its breaks", "la casa\nblanca  \nhola\\\nmundo\n",
     "the white  \nhouse\nhello\\\nworld\n"},
    {"a quote's markers stay on its lines", "> la casa\n> blanca\n", "> the white\n> house\n"},
    {"a mark inside a word", "ca**sa** y *ho*la\n", "**house** y *hello*\n"},
    {"crlf line ends stay", "# Hola\r\n\r\n* la *casa*\r\n  grande\r\n", "# Hello\r\n\r\n* the big\r\n  *house*\r\n"},
    {"a windows-1252 document stays windows-1252", "la canci\xF3n *caf\xE9*\n", "the song *caf\xE9*\n"},
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class MarkdownRowsTest : public MarkdownTest, public ::testing::WithParamInterface<MarkdownRow> {};

TEST_P(MarkdownRowsTest, TranslatesTheTextAlone) {
  const MarkdownRow& row = GetParam();
  // An assertion, not an expectation: after a failed run the output says nothing, and the
  // command's own message is the useful part.
  ASSERT_EQ(Run("text.md", row.document, {"--word-classes", (dir_ / "word-classes").string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(), row.translation);
}

INSTANTIATE_TEST_SUITE_P(Documents, MarkdownRowsTest, ::testing::ValuesIn(kMarkdownRows), test::ByName());

// Auto chooses by the name; --format=markdown reads any name as Markdown.
TEST_F(MarkdownTest, IsChosenByItsNameOrByFormat) {
  const std::string document = "la *casa*\n";
  // The upper-case name shows that the ending is matched without regard to case.
  for (const char* name : {"a.md", "B.MARKDOWN"}) {
    ASSERT_EQ(Run(name, document, {}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "the *house*\n") << name;
  }
  // The same bytes under a text name: "la" is still found and translated, but "*casa*" with its
  // stars matches no entry and stays.
  ASSERT_EQ(Run("a.txt", document, {}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "the *casa*\n") << "text: the marks are part of the word";
  ASSERT_EQ(Run("a.txt", document, {"--format=markdown"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "the *house*\n");
}

// Puts many constructs side by side in one document: front matter, a link with a title, a code
// span, a hard break, nested lists, a quote, a table, an image, indented code and an HTML block. A
// word added to its translated text needs an entry in the index of the test below.
const std::string kDocument =
    "---\nlayout: casa\n---\n# La casa *blanca*\n\n"
    "Hola, [**mundo**](#top \"la casa\"). ¿La `casa`? «Sí»!\nla casa  \ngrande\n\n"
    "- la casa\n- la __casa__ grande\n  1. hola\n\n> la casa\n> hola ~~mundo~~\n\n"
    "| hola | mundo |\n| --- | --- |\n| la *casa* | ![la](casa.png) |\n\n"
    "    la casa\n\n<p>la casa</p>\n";

// With every word its own translation, each in its place and every mark
// kept, the document comes back byte for byte, in UTF-8 and in Windows-1252.
TEST_F(MarkdownTest, ASelfTranslationIsByteIdentical) {
  // Replaces the fixture's dictionary. Capitalized forms such as La and Hola have entries of their
  // own beside the lower-case ones.
  Write(dir_ / "index", test::Cp1252("La:La\r\nla:la\r\ncasa:casa\r\nblanca:blanca\r\nHola:Hola\r\nhola:hola\r\n"
                                     "mundo:mundo\r\nSí:Sí\r\ngrande:grande\r\n"));
  // The second document is no valid UTF-8, since its ¿ and í are single bytes, and it ends its
  // line with CRLF; both have to survive.
  for (const std::string& document : {kDocument, test::Cp1252("La *casa* ¿blanca? Sí\r\n")}) {
    // The fixture's classes would mark "casa blanca" as a noun and adjective to swap, so this run
    // does without them.
    ASSERT_EQ(Run("same.md", document, {"--word-by-word", "--keep-punctuation", "--no-word-classes"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), document);
  }
}

struct ReadBackRow {
  const char* name;
  std::string document;
};

// The last row gives its length, 17, because a string built from the bare literal would end at the
// NUL, after "la ".
const ReadBackRow kReadBackRows[] = {
    {"a close the parser gives without its open, after a tab", "hola [![](*)*\t]()\n"},
    {"an empty link and an image without text", "la [](casa.md) y ![](casa.png) casa\n"},
    {"a link's tail longer than is looked for", "la [casa](casa.md \"" + std::string(5000, 'x') + "\") **hola**\n"},
    {"nul bytes and form feeds", std::string("la \0casa\f\f*hola*\n", 17)},
};

// Needs no dictionary or command, so it stands apart from the fixture.
class ReadBackTest : public ::testing::TestWithParam<ReadBackRow> {};

// Written back without a translation, whatever the parser made of it, a
// document is its own bytes.
TEST_P(ReadBackTest, ADocumentReadIsItsOwnBytes) {
  const ReadBackRow& row = GetParam();
  Document document;
  ASSERT_TRUE(ReadMarkdown(row.document, document).ok());
  // Without this check, a reader that found no text and just kept the bytes would pass the
  // comparison below.
  EXPECT_FALSE(document.blocks.empty());
  EXPECT_EQ(WriteDocument(document, nullptr), row.document);
}

INSTANTIATE_TEST_SUITE_P(Documents, ReadBackTest, ::testing::ValuesIn(kReadBackRows), test::ByName());

struct BadRow {
  const char* name;
  std::string unit;  // repeated
  const char* error;
};

// The 1000 repeats in the test are well past the 400 levels that the message names. Each ">" opens
// a quote within the last, and each "- " a list within the last, all on one line.
const BadRow kBadRows[] = {
    {"quotes nested too deep", ">", "more than 400 deep"},
    {"lists nested too deep", "- ", "more than 400 deep"},
};

class BadMarkdownTest : public MarkdownTest, public ::testing::WithParamInterface<BadRow> {};

// Nothing of the translation is written, and the message names the file.
TEST_P(BadMarkdownTest, FailsAndWritesNothing) {
  const BadRow& row = GetParam();
  std::string document;
  for (int i = 0; i < 1000; ++i) document += row.unit;
  document += "hola\n";
  // The command reports the refusal by its exit status, 1, with the reason in err_.
  EXPECT_EQ(Run("bad.md", document, {}), 1);
  EXPECT_EQ(out_.str(), "");
  // The name and the reason are looked for separately, so the wording between them is free to
  // change.
  EXPECT_NE(err_.str().find("bad.md: "), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find(row.error), std::string::npos) << err_.str();
}

INSTANTIATE_TEST_SUITE_P(Documents, BadMarkdownTest, ::testing::ValuesIn(kBadRows), test::ByName());

}  // namespace
}  // namespace parlavo
