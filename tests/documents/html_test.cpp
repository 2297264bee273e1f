#include <gtest/gtest.h>
#include <gumbo.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document_command.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

class HtmlTest : public test::DocumentCommand {
 protected:
  void SetUp() override {
    Use("house:casa\r\nwhite:blanca\r\nthe:la\r\nhello:hola\r\nworld:mundo\r\n"
        "song:canción\r\nbig:grande\r\ngood:bueno\r\n",
        "es casa n f sg\nes blanca adj\nes grande adj\nen house n\nen white adj\nen big adj\n");
  }
};

struct HtmlRow {
  const char* name;
  std::string page, translation;
};

const HtmlRow kHtmlRows[] = {
    {"a tag follows its word across the noun and its adjective", "<p>La <b>casa</b> blanca</p>",
     "<p>The white <b>house</b></p>"},
    {"nested tags and attributes stay as written",
     "<p class=\"x\"><a href=\"casa.html\" title=\"la casa\">la <EM>casa</EM></a> blanca</p>",
     "<p class=\"x\"><a href=\"casa.html\" title=\"la casa\">the white <EM>house</EM></a></p>"},
    {"references are read for the words and written back as the page wrote them",
     "<p>la canci&oacute;n &amp; la casa &#233;</p>", "<p>the song &amp; the house &#233;</p>"},
    {"code, pre, script and style stay",
     "<p><code>la casa</code> blanca</p><pre>la casa</pre>"
     "<script>var casa = \"la casa\";</script><style>p{}</style>",
     "<p><code>la casa</code> white</p><pre>la casa</pre><script>var casa = \"la casa\";</script><style>p{}</style>"},
    {"empty paragraphs, comments and the head stay; the title is translated",
     "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Hola</title></head>\n<body>\n<p></p>\n"
     "<!-- la casa -->\n<p>  </p>\n</body>\n</html>\n",
     "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Hello</title></head>\n<body>\n<p></p>\n"
     "<!-- la casa -->\n<p>  </p>\n</body>\n</html>\n"},
    {"a paragraph is one sentence across its lines and its breaks", "<p>la casa\n   blanca<br/>y hola</p>",
     "<p>the white<br/>house\n   y hello</p>"},
    {"text a table holds outside its cells stays where it was", "<table>la casa<tr><td>hola</td></tr></table>",
     "<table>the house<tr><td>hello</td></tr></table>"},
    {"inline tags around no text stay whole", "<p><span class=\"a\"><b></b></span></p>\n<p>hola</p>",
     "<p><span class=\"a\"><b></b></span></p>\n<p>hello</p>"},
    {"whitespace before an end tag stays inside it", "<p>la <b>casa\t</b>hola</p>", "<p>the <b>house\t</b>hello</p>"},
    {"a tag inside a word", "<p>ca<b>sa</b></p>", "<p><b>house</b></p>"},
    {"a windows-1252 page stays windows-1252", "<p>la canci\xF3n caf\xE9</p>", "<p>the song caf\xE9</p>"},
    {"xhtml",
     "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>hola<br /></p></body></html>",
     "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>hello<br /></p></body></html>"},
};

class HtmlRowsTest : public HtmlTest, public ::testing::WithParamInterface<HtmlRow> {};

TEST_P(HtmlRowsTest, TranslatesTheTextAlone) {
  const HtmlRow& row = GetParam();
  ASSERT_EQ(Run("page.html", row.page, {"--word-classes", (dir_ / "word-classes").string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(), row.translation);
}

INSTANTIATE_TEST_SUITE_P(Documents, HtmlRowsTest, ::testing::ValuesIn(kHtmlRows), test::ByName());

// The elements in document order, with their attributes.
void Tags(const GumboNode* node, std::string& tags) {
  if (node->type == GUMBO_NODE_DOCUMENT) {
    for (unsigned i = 0; i < node->v.document.children.length; ++i)
      Tags(static_cast<const GumboNode*>(node->v.document.children.data[i]), tags);
    return;
  }
  if (node->type != GUMBO_NODE_ELEMENT) return;
  tags += "<";
  tags += gumbo_normalized_tagname(node->v.element.tag);
  for (unsigned i = 0; i < node->v.element.attributes.length; ++i) {
    const auto* attribute = static_cast<const GumboAttribute*>(node->v.element.attributes.data[i]);
    tags += std::string(" ") + attribute->name + "=" + attribute->value;
  }
  tags += ">";
  for (unsigned i = 0; i < node->v.element.children.length; ++i)
    Tags(static_cast<const GumboNode*>(node->v.element.children.data[i]), tags);
  tags += "</>";
}

std::string TreeOf(const std::string& page) {
  GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
  std::string tags;
  Tags(output->document, tags);
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  return tags;
}

const std::string kPage =
    "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n  <title>La casa</title>\n</head>\n<body>\n"
    "  <h1 id=\"top\">La casa <em>blanca</em></h1>\n"
    "  <p>Hola, <a href=\"#top\"><b>mundo</b></a>. &iquest;La <i>casa</i>? &laquo;S&iacute;&raquo;!</p>\n"
    "  <ul><li>la casa</li><li><span class=\"x\">la</span> <b>casa</b> grande</li></ul>\n"
    "  <table><tr><td>hola</td><td>mundo</td></tr></table>\n"
    "  <p>Hola<br>\n     mundo</p>\n"
    "</body>\n</html>\n";

// The translation parses to the tags and attributes the page has.
TEST_F(HtmlTest, TheTranslationHasThePagesTree) {
  ASSERT_EQ(Run("page.html", kPage, {"--word-classes", (dir_ / "word-classes").string()}), 0) << err_.str();
  EXPECT_NE(out_.str(), kPage);
  EXPECT_EQ(TreeOf(out_.str()), TreeOf(kPage));
}

// With every word its own translation, each in its place and every mark
// kept, the page comes back byte for byte, in UTF-8 and in Windows-1252.
TEST_F(HtmlTest, ASelfTranslationIsByteIdentical) {
  Write(dir_ / "index", test::Cp1252("La:La\r\nla:la\r\ncasa:casa\r\nblanca:blanca\r\nHola:Hola\r\nhola:hola\r\n"
                                     "mundo:mundo\r\nSí:Sí\r\ngrande:grande\r\n"));
  for (const std::string& page : {kPage, test::Cp1252("<p>La casa ¿blanca? Sí</p>")}) {
    ASSERT_EQ(Run("same.html", page, {"--word-by-word", "--keep-punctuation", "--no-word-classes"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), page);
  }
}

struct BadRow {
  const char* name;
  std::string page;
  const char* error;
};

const BadRow kBadRows[] = {
    {"nesting too deep", std::string(1000, '\0'), "more than 400 deep"},
};

class BadHtmlTest : public HtmlTest, public ::testing::WithParamInterface<BadRow> {};

// Nothing of the translation is written, and the message names the file.
TEST_P(BadHtmlTest, FailsAndWritesNothing) {
  const BadRow& row = GetParam();
  std::string page = row.page;
  if (page.front() == '\0') {  // a nest of a thousand tags
    page.clear();
    for (int i = 0; i < 1000; ++i) page += "<span>";
    page += "hola";
  }
  EXPECT_EQ(Run("bad.html", page, {}), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("bad.html: "), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find(row.error), std::string::npos) << err_.str();
}

INSTANTIATE_TEST_SUITE_P(Documents, BadHtmlTest, ::testing::ValuesIn(kBadRows), test::ByName());

}  // namespace
}  // namespace parlavo
