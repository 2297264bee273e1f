/*
 * Runs the batch command on HTML pages and checks that the text is translated and the markup kept.
 * The fixture writes a small dictionary and its word classes, and Run writes the page and fills
 * out_ and err_. Results are compared byte for byte with an expected page, by the tree of tags
 * that gumbo parses from both pages, or with the page itself when its words translate to
 * themselves. The last test checks that a page nested too deeply fails with no output.
 */
#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document_command.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

class HtmlTest : public test::DocumentCommand {
 protected:
  void SetUp() override {
    // The pages are Spanish and the lines are english:spanish, so casa becomes house. The classes
    // make casa a noun and blanca an adjective, and "casa blanca" comes out as "white house". The
    // word y is not listed and comes through unchanged.
    Use("house:casa\r\nwhite:blanca\r\nthe:la\r\nhello:hola\r\nworld:mundo\r\n"
        "song:canción\r\nbig:grande\r\ngood:bueno\r\n",
        "es casa n f sg\nes blanca adj\nes grande adj\nen house n\nen white adj\nen big adj\n");
  }
};

struct HtmlRow {
  const char* name;
  std::string page, translation;
};

// A tag goes with the words it encloses, and a break or a space with the word before it: where a
// line end follows casa and a br follows blanca, white moves ahead and takes the br along, and the
// line end comes after house. Text in code is neither translated nor passed over, so blanca after
// it stays in place. A word split by a tag, ca and sa, is looked up whole, and its translation
// goes inside the tag.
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

// The elements in document order, with their attributes. With `by_block`,
// the tags inside a paragraph (whose words, and the tags around them, a
// translation may reorder) are listed at its end, sorted, each once per
// time it stands there; every other element is in its place.
const std::set<std::string> kInlineTags = {"a", "abbr", "b", "br", "em", "i", "img", "s", "span", "u", "wbr"};

// Walks the tree depth first. For a p holding a b, the plain list is p, b, end, end; by block it
// is p, b, end, since inline tags are gathered without an end of their own.
void Tags(const GumboNode* node, bool by_block, std::string& tags, std::vector<std::string>* in_block) {
  // Only an address is taken here, so nothing of the union is read before the node's type is
  // known; an element puts its own children in place below.
  const GumboVector* children = &node->v.document.children;
  std::string tag;
  if (node->type == GUMBO_NODE_ELEMENT) {
    tag = std::string("<") + gumbo_normalized_tagname(node->v.element.tag);
    for (unsigned i = 0; i < node->v.element.attributes.length; ++i) {
      const auto* attribute = static_cast<const GumboAttribute*>(node->v.element.attributes.data[i]);
      tag += std::string(" ") + attribute->name + "=" + attribute->value;
    }
    tag += ">";
    children = &node->v.element.children;
  } else if (node->type != GUMBO_NODE_DOCUMENT) {
    // Text and comments leave no trace, so pages with different words can still give the same
    // list.
    return;
  }
  // The test of in_block has to come before v.element is read: the document node, which has no
  // element, is passed with a null in_block. Nodes below it get the list of the nearest node above
  // that is not inline.
  const bool inline_tag = by_block && in_block && kInlineTags.contains(gumbo_normalized_tagname(node->v.element.tag));
  if (inline_tag) {
    // The children go on with the same list, so nesting among inline tags is not recorded.
    in_block->push_back(tag);
    for (unsigned i = 0; i < children->length; ++i)
      Tags(static_cast<const GumboNode*>(children->data[i]), by_block, tags, in_block);
    return;
  }
  std::vector<std::string> block;
  tags += tag;
  for (unsigned i = 0; i < children->length; ++i)
    Tags(static_cast<const GumboNode*>(children->data[i]), by_block, tags, &block);
  // Sorting hides the order but keeps repeats, so a lost or doubled tag still shows.
  std::sort(block.begin(), block.end());
  for (const std::string& inside : block) tags += inside;
  if (node->type == GUMBO_NODE_ELEMENT) tags += "</>";
}

std::string TreeOf(const std::string& page, bool by_block = false) {
  GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
  std::string tags;
  Tags(output->document, by_block, tags, nullptr);
  // The tree is freed only after Tags has copied what it needs into strings, and with the options
  // it was parsed with, since they hold the allocator.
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

struct TreeRow {
  const char* name;
  std::string page;
  bool reordered;  // the translation moves tags among the words of a paragraph
};

// The flag is about tags, not words: in the list of kPage, big moves ahead of house, but the span
// around la and the b around casa keep their order. In the xhtml row the br goes with blanca ahead
// of the b, so the order changes.
const TreeRow kTreeRows[] = {
    {"a page of headings, links, lists, a table and breaks", kPage, false},
    {"tags nested around words that change places",
     "<div><p><i>la <span class=\"n\"><b>casa</b></span></i> <u>blanca</u> y <a href=\"/\"><em>la</em> "
     "casa <s>grande</s></a></p></div>",
     true},
    {"void elements, forms and references in attributes",
     "<p>Hola <img src=\"casa.png\" alt=\"la casa\"> mundo<br><input type=\"text\" value=\"hola &amp; "
     "mundo\"><wbr>la casa</p><hr><p title=\"&laquo;hola&raquo;\">la <abbr title=\"x\">casa</abbr></p>",
     false},
    {"code, scripts and a form's text beside translated text",
     "<p>la casa <code>la <b>casa</b></code> blanca</p><pre><b>hola</b> mundo</pre>"
     "<script>if (a < b) document.write(\"<p>hola</p>\");</script><textarea>la casa</textarea><p>hola</p>",
     false},
    {"xhtml",
     "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Hola</title>"
     "</head><body><p>la <b>casa</b> blanca<br /></p><p>hola <i>mundo</i></p></body></html>",
     true},
    {"a windows-1252 page", "<p>la canci\xF3n <b>grande</b></p><ul><li>la <i>casa</i> blanca</li></ul>", false},
};

class HtmlTreeTest : public HtmlTest, public ::testing::WithParamInterface<TreeRow> {};

// The translation parses to the tags and attributes, in their order, that
// the page has: only its text differs, and, where the translation moves words
// with their tags, the order of the tags inside a paragraph.
TEST_P(HtmlTreeTest, TheTranslationHasThePagesTree) {
  const TreeRow& row = GetParam();
  ASSERT_EQ(Run("page.html", row.page, {"--word-classes", (dir_ / "word-classes").string()}), 0) << err_.str();
  // Without this, a page handed back untranslated would pass the tree comparisons.
  EXPECT_NE(out_.str(), row.page);
  EXPECT_EQ(TreeOf(out_.str(), true), TreeOf(row.page, true));
  if (!row.reordered) {
    EXPECT_EQ(TreeOf(out_.str()), TreeOf(row.page));
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, HtmlTreeTest, ::testing::ValuesIn(kTreeRows), test::ByName());

// With every word its own translation, each in its place and every mark
// kept, the page comes back byte for byte, in UTF-8 and in Windows-1252.
TEST_F(HtmlTest, ASelfTranslationIsByteIdentical) {
  // Replaces the index written by SetUp, and must do so before Run reads it. Capitalised words
  // have lines of their own.
  Write(dir_ / "index", test::Cp1252("La:La\r\nla:la\r\ncasa:casa\r\nblanca:blanca\r\nHola:Hola\r\nhola:hola\r\n"
                                     "mundo:mundo\r\nSí:Sí\r\ngrande:grande\r\n"));
  for (const std::string& page : {kPage, test::Cp1252("<p>La casa ¿blanca? Sí</p>")}) {
    // The rows above show blanca moving ahead of casa in an ordinary run, which would change the
    // page even with these words, so the order has to be held.
    ASSERT_EQ(Run("same.html", page, {"--word-by-word", "--keep-punctuation", "--no-word-classes"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), page);
  }
}

struct BadRow {
  const char* name;
  std::string page;
  const char* error;
};

// The zero bytes are not the page but a sign: the test sees the first one and builds the nest
// itself.
const BadRow kBadRows[] = {
    {"nesting too deep", std::string(1000, '\0'), "more than 400 deep"},
};

class BadHtmlTest : public HtmlTest, public ::testing::WithParamInterface<BadRow> {};

// Nothing of the translation is written, and the message names the file.
TEST_P(BadHtmlTest, FailsAndWritesNothing) {
  const BadRow& row = GetParam();
  std::string page = row.page;
  // front() needs at least one byte, so a row must not have an empty page.
  if (page.front() == '\0') {  // a nest of a thousand tags
    page.clear();
    // The spans are never closed, so each sits inside the one before, and the depth passes the 400
    // of the message.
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
