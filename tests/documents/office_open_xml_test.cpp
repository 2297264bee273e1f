/*
 * Builds small Word archives in memory, runs the translation command on them and reads single
 * members back out of the archive it writes. Docx wraps a body in the fixed parts of
 * word/document.xml and adds members around it, Zip packs them, and Member unpacks one from the
 * output of the latest Run. Rows compare the whole document member, so run properties, spaces and
 * empty elements count as much as the words. Further tests check the other members, a translation
 * of each word to itself, and archives that have to be refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "document_command.h"
#include "documents/zip_archive.h"
#include "test_rows.h"
#include "test_support.h"
#include "zip_fixture.h"

namespace parlavo {
namespace {

using test::Members;
using test::Zip;

// Rows hold only what stands inside w:body; this and kAfter go around both the input and the
// expected output. The declaration, the CRLF after it, the namespaces and the closing w:sectPr are
// therefore checked in each row too.
const std::string kBefore =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document "
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>";
const std::string kAfter = "<w:sectPr/></w:body></w:document>";
const std::string kHeader =
    "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:p><w:r><w:t>la casa</w:t>"
    "</w:r></w:p></w:hdr>";

// Later tests pick members by position: 2 is word/document.xml and 3 the header, so a new member
// belongs at the end. Members that are not to be translated also contain "la casa", which would
// show up as "the house" if one were. The picture gives its length because it contains NUL bytes,
// where a string made from the bare literal would stop.
Members Docx(const std::string& body) {
  return {{"[Content_Types].xml", "<Types><Default Extension=\"xml\"/></Types>"},
          {"_rels/.rels", "<Relationships>la casa</Relationships>"},
          {"word/document.xml", kBefore + body + kAfter},
          {"word/header1.xml", kHeader},
          {"word/footnotes.xml", "<w:footnotes><w:p><w:r><w:t>la casa</w:t></w:r></w:p></w:footnotes>"},
          {"word/media/casa.png", std::string("\x89PNG\r\n\x1a\n\0\0la casa", 18)}};
}

class OfficeOpenXmlTest : public test::DocumentCommand {
 protected:
  // "blanca" and "grande" are classed as adjectives and "casa" as a noun, which the rows with
  // moving runs depend on.
  void SetUp() override {
    Use("house:casa\r\nwhite:blanca\r\nthe:la\r\nhello:hola\r\nworld:mundo\r\nbig:grande\r\n",
        "es casa n f sg\nes blanca adj\nes grande adj\nen house n\nen white adj\nen big adj\n");
  }

  // Reads what the latest Run wrote, so call it after Run and before the next one.
  std::string Member(const std::string& name) { return test::ZipMember(out_.str(), name); }
};

struct DocxRow {
  const char* name;
  std::string body, translation;
};

// Text moves between runs while properties stay with their words. In the first row the bold w:rPr
// goes with "casa" to the end and "white " gets a plain run before it. In the second, "big" lands
// between "the" and "house", so the italic run is cut and its w:rPr written twice. Where a text
// gains a space at its edge, as "la" becoming "the ", xml:space="preserve" is added, since Word
// may drop the space without it. Text in a hyperlink or drawing, and "hola" between escaped angle
// brackets, stays Spanish.
const DocxRow kDocxRows[] = {
    {"a bold run follows its word across the noun and its adjective",
     "<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr><w:r><w:t xml:space=\"preserve\">La </w:t></w:r><w:r><w:rPr>"
     "<w:b/></w:rPr><w:t>casa</w:t></w:r><w:r><w:t xml:space=\"preserve\"> blanca</w:t></w:r></w:p>",
     "<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr><w:r><w:t xml:space=\"preserve\">The </w:t></w:r><w:r>"
     "<w:t xml:space=\"preserve\">white </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>house</w:t></w:r></w:p>"},
    {"a run the translation parts is cut in two, each part with its properties",
     "<w:p><w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">la casa </w:t></w:r><w:r><w:t>grande</w:t></w:r>"
     "</w:p>",
     "<w:p><w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">the </w:t></w:r><w:r><w:t>big</w:t></w:r><w:r>"
     "<w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\"> house</w:t></w:r></w:p>"},
    {"a space a translation puts at a text's edge is kept",
     "<w:p><w:r><w:t>la</w:t></w:r><w:r><w:rPr><w:u/></w:rPr><w:t xml:space=\"preserve\"> casa blanca</w:t></w:r>"
     "</w:p>",
     "<w:p><w:r><w:t xml:space=\"preserve\">the </w:t></w:r><w:r><w:rPr><w:u/></w:rPr>"
     "<w:t xml:space=\"preserve\">white house</w:t></w:r></w:p>"},
    {"a bookmark the translation puts among a run's words cuts the run",
     "<w:p><w:r><w:t>casa blanca</w:t></w:r><w:bookmarkEnd w:id=\"0\"/><w:r><w:t xml:space=\"preserve\"> y</w:t>"
     "</w:r></w:p>",
     "<w:p><w:r><w:t>white</w:t></w:r><w:bookmarkEnd w:id=\"0\"/><w:r><w:t xml:space=\"preserve\"> house</w:t>"
     "</w:r><w:r><w:t xml:space=\"preserve\"> y</w:t></w:r></w:p>"},
    {"a tab and a break go with their tags where the words change places",
     "<w:p><w:r><w:t>la</w:t><w:tab/><w:t>casa</w:t><w:br/><w:t>blanca</w:t></w:r></w:p>",
     "<w:p><w:r><w:t>the</w:t><w:tab/><w:t>white</w:t><w:br/><w:t>house</w:t></w:r></w:p>"},
    {"a run of marks alone keeps them",
     "<w:p><w:r><w:t>:</w:t></w:r></w:p><w:p><w:r><w:t>(</w:t></w:r><w:r><w:rPr>"
     "<w:b/></w:rPr><w:t>)</w:t></w:r></w:p>",
     "<w:p><w:r><w:t>:</w:t></w:r></w:p><w:p><w:r><w:t>(</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>)</w:t></w:r>"
     "</w:p>"},
    {"tabs and breaks inside a run stand where the run reads a space",
     "<w:p><w:r><w:t>hola</w:t><w:tab/><w:t>mundo</w:t><w:br/><w:t>hola</w:t></w:r></w:p>",
     "<w:p><w:r><w:t>hello</w:t><w:tab/><w:t>world</w:t><w:br/><w:t>hello</w:t></w:r></w:p>"},
    {"bookmarks, hyperlinks, fields and runs without text stay whole",
     "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"a\"/><w:r><w:t xml:space=\"preserve\">hola </w:t></w:r><w:r>"
     "<w:drawing>la casa</w:drawing></w:r><w:hyperlink r:id=\"rId1\"><w:r><w:t>la casa</w:t></w:r></w:hyperlink>"
     "<w:r><w:t xml:space=\"preserve\"> mundo</w:t></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>",
     "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"a\"/><w:r><w:t xml:space=\"preserve\">hello </w:t></w:r><w:r>"
     "<w:drawing>la casa</w:drawing></w:r><w:hyperlink r:id=\"rId1\"><w:r><w:t>la casa</w:t></w:r></w:hyperlink>"
     "<w:r><w:t xml:space=\"preserve\"> world</w:t></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>"},
    {"references, empty paragraphs and tables",
     "<w:p/><w:p><w:pPr/></w:p><w:tbl><w:tr><w:tc><w:p><w:r><w:t>la casa &amp; &lt;hola&gt;</w:t></w:r></w:p>"
     "</w:tc></w:tr></w:tbl>",
     "<w:p/><w:p><w:pPr/></w:p><w:tbl><w:tr><w:tc><w:p><w:r><w:t>the house &amp; &lt;hola&gt;</w:t></w:r></w:p>"
     "</w:tc></w:tr></w:tbl>"},
};

class DocxRowsTest : public OfficeOpenXmlTest, public ::testing::WithParamInterface<DocxRow> {};

TEST_P(DocxRowsTest, TranslatesTheParagraphsAlone) {
  const DocxRow& row = GetParam();
  // The body goes in as a full archive, and a failed run ends the test here, before Member looks
  // for an archive in the output.
  ASSERT_EQ(Run("texto.docx", Zip(Docx(row.body)), {"--word-classes", (dir_ / "word-classes").string()}), 0)
      << err_.str();
  // Compares exact bytes, not parsed XML, so even a different spelling of the same element fails.
  EXPECT_EQ(Member("word/document.xml"), kBefore + row.translation + kAfter);
}

INSTANTIATE_TEST_SUITE_P(Documents, DocxRowsTest, ::testing::ValuesIn(kDocxRows), test::ByName());

// The document and its headers are translated; every other member (the
// footnotes too, for now) comes back byte for byte, in its place.
TEST_F(OfficeOpenXmlTest, EveryOtherMemberStaysAsItWas) {
  // Kept in a variable because the same list serves as the input and as the expected result for
  // the untouched members.
  const Members members = Docx("<w:p><w:r><w:t>hola</w:t></w:r></w:p>");
  ASSERT_EQ(Run("texto.docx", Zip(members), {}), 0) << err_.str();
  EXPECT_EQ(Member("word/document.xml"), kBefore + "<w:p><w:r><w:t>hello</w:t></w:r></w:p>" + kAfter);
  // The expected header is the original with only its 7 characters of text exchanged; the tags
  // around them must be unchanged.
  std::string header = kHeader;
  header.replace(header.find("la casa"), 7, "the house");
  EXPECT_EQ(Member("word/header1.xml"), header);
  std::vector<std::string> names;
  // The names come in archive order, which lets the loop check that each member kept its place.
  ASSERT_TRUE(ZipMemberNames(out_.str(), names).ok());
  // Has to stop the test on a mismatch, as the loop indexes names by the size of members.
  ASSERT_EQ(names.size(), members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(names[i], members[i].first);
    // The document and the header, the two translated members, are compared above; their names are
    // still checked here.
    if (i == 2 || i == 3) continue;
    EXPECT_EQ(Member(names[i]), members[i].second) << names[i];
  }
}

// With every word its own translation, each in its place and every mark
// kept, the document comes back byte for byte.
TEST_F(OfficeOpenXmlTest, ASelfTranslationIsByteIdentical) {
  // Identity entries replace the fixture's dictionary, so any difference in the result comes from
  // reading or writing and not from the words.
  Write(dir_ / "index", test::Cp1252("La:La\r\nla:la\r\ncasa:casa\r\nblanca:blanca\r\nhola:hola\r\nmundo:mundo\r\n"
                                     "Sí:Sí\r\n"));
  // Cuts the sentence where writing back is delicate: a w:proofErr between two runs, a space at
  // the start of a text, punctuation at a run's edge and a tab inside a run. The line end between
  // the paragraphs belongs to neither and must be kept as well.
  const std::string body =
      "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">¿La </w:t>"
      "</w:r><w:proofErr w:type=\"spellStart\"/><w:r><w:t>casa</w:t></w:r><w:r><w:t xml:space=\"preserve\"> blanca? "
      "Sí,</w:t><w:tab/><w:t>hola</w:t></w:r></w:p>\r\n<w:p/>";
  // Word classes are turned off because "casa blanca" is here a noun and adjective that would
  // otherwise change places.
  ASSERT_EQ(Run("same.docx", Zip(Docx(body)), {"--word-by-word", "--keep-punctuation", "--no-word-classes"}), 0)
      << err_.str();
  EXPECT_EQ(Member("word/document.xml"), kBefore + body + kAfter);
}

struct BadDocxRow {
  const char* name;
  std::string document;  // word/document.xml; empty: an archive without it
  const char* error;
};

// The second row is well-formed XML and is refused for its DTD alone, before the entity could
// matter. The third never closes its w:p, so it fails as XML.
const BadDocxRow kBadDocxRows[] = {
    {"an archive without the document", "", "no Office Open XML document"},
    {"entities of a DTD",
     "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\">]><w:document><w:body><w:p><w:r><w:t>&a;</w:t>"
     "</w:r></w:p></w:body></w:document>",
     "word/document.xml declares a DTD"},
    {"xml that is not well formed", "<w:document><w:p></w:document>", "word/document.xml is no XML"},
};

class BadDocxTest : public OfficeOpenXmlTest, public ::testing::WithParamInterface<BadDocxRow> {};

// Nothing is written, and the message names the file and why.
TEST_P(BadDocxTest, FailsAndWritesNothing) {
  const BadDocxRow& row = GetParam();
  Members members = Docx("");
  // An empty document field takes the member out of the archive, so a row cannot stand for a
  // word/document.xml that exists but is empty. Any other value replaces the member whole, without
  // kBefore and kAfter, which lets a row bring its own declaration and DTD.
  if (row.document.empty())
    members.erase(members.begin() + 2);
  else
    members[2].second = row.document;
  EXPECT_EQ(Run("bad.docx", Zip(members), {}), 1);
  // Standard output is where the archive goes, so even a few bytes here would leave the user a
  // broken file.
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("bad.docx: "), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find(row.error), std::string::npos) << err_.str();
}

INSTANTIATE_TEST_SUITE_P(Documents, BadDocxTest, ::testing::ValuesIn(kBadDocxRows), test::ByName());

}  // namespace
}  // namespace parlavo
