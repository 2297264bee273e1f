/*
 * Runs the translation command on OpenDocument text archives built in memory and compares members
 * of the archive it writes. Odt wraps a body into content.xml among the other members, Zip packs
 * them, and Member reads one back from the latest Run. The rows cover how spans, links, references
 * and blocks come through a translation. Other tests look at the archive itself through libzip, at
 * a translation of each word to itself, and at damaged, oversized or foreign archives, which must
 * give an error and no output.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "document_command.h"
#include "documents/zip_archive.h"
#include "test_rows.h"
#include "test_support.h"
#include "zip_fixture.h"

namespace parlavo {
namespace {

using test::Members;
using test::Zip;

// Stands as the first member of the archive; the command tells a text document from other
// OpenDocument kinds by it, as the spreadsheet row among the bad ones shows.
const std::string kMimeType = "application/vnd.oasis.opendocument.text";
// Goes around the input body and the expected one alike, so the declaration, the namespaces and
// the line ends next to the body are compared in each row as well.
const std::string kBefore =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\"><office:body><office:text>\n";
const std::string kAfter = "\n</office:text></office:body></office:document-content>\n";

// The headers and footers are in styles.xml.
const std::string kStyles =
    "<office:document-styles><office:master-styles><style:master-page style:name=\"Standard\"><style:header>"
    "<text:p text:style-name=\"Header\">la casa</text:p></style:header></style:master-page></office:master-styles>"
    "</office:document-styles>";

// The order matters: mimetype has to be first, and tests reach content.xml as member 2 and
// styles.xml as member 3. The manifest and the picture also contain "la casa", so a translation
// that strayed into them would be seen. The picture's length is given because of the NUL bytes in
// it.
Members Odt(const std::string& body) {
  return {{"mimetype", kMimeType},
          {"META-INF/manifest.xml", "<manifest:manifest>la casa</manifest:manifest>"},
          {"content.xml", kBefore + body + kAfter},
          {"styles.xml", kStyles},
          {"Pictures/casa.png", std::string("\x89PNG\r\n\x1a\n\0\0la casa", 18)}};
}

class OpenDocumentTest : public test::DocumentCommand {
 protected:
  // The canción entry serves the row that spells its ó as a character reference; the classes let
  // "casa blanca" turn into "white house".
  void SetUp() override {
    Use("house:casa\r\nwhite:blanca\r\nthe:la\r\nhello:hola\r\nworld:mundo\r\nsong:canción\r\nbig:grande\r\n",
        "es casa n f sg\nes blanca adj\nes grande adj\nen house n\nen white adj\nen big adj\n");
  }

  // The command on the archive, to standard output; the member of what it wrote.
  std::string Member(const std::string& name) { return test::ZipMember(out_.str(), name); }
};

struct OdtRow {
  const char* name;
  std::string body, translation;
};

// In the nested row "blanca" stands after the link, but "white" falls between "the" and "house",
// both of the link, and so ends up inside it. In the row on references, &#243; is ó, so
// "canci&#243;n" has to be decoded before the dictionary finds "song", while &amp; is written back
// as it was. A span over half a word, "ca<text:span>sa", takes in the whole of "house".
const OdtRow kOdtRows[] = {
    {"a span follows its word across the noun and its adjective",
     "<text:p text:style-name=\"P1\">La <text:span text:style-name=\"T1\">casa</text:span> blanca</text:p>",
     "<text:p text:style-name=\"P1\">The white <text:span text:style-name=\"T1\">house</text:span></text:p>"},
    {"nested spans and links keep their attributes",
     "<text:p><text:a xlink:href=\"casa.odt\">la <text:span text:style-name=\"B\">casa</text:span></text:a> "
     "blanca</text:p>",
     "<text:p><text:a xlink:href=\"casa.odt\">the white <text:span text:style-name=\"B\">house</text:span></text:a>"
     "</text:p>"},
    {"references are read for the words and written back",
     "<text:p>la canci&#243;n &amp; la casa &lt;hola&gt;</text:p>",
     "<text:p>the song &amp; the house &lt;hola&gt;</text:p>"},
    {"headings, list items and cells are blocks; empty paragraphs stay",
     "<text:h text:outline-level=\"1\">Hola</text:h><text:list><text:list-item><text:p>la casa</text:p>"
     "</text:list-item></text:list><table:table><table:table-row><table:table-cell><text:p>mundo</text:p>"
     "</table:table-cell></table:table-row></table:table><text:p/><text:p></text:p>",
     "<text:h text:outline-level=\"1\">Hello</text:h><text:list><text:list-item><text:p>the house</text:p>"
     "</text:list-item></text:list><table:table><table:table-row><table:table-cell><text:p>world</text:p>"
     "</table:table-cell></table:table-row></table:table><text:p/><text:p></text:p>"},
    {"spaces, tabs and line breaks stand where the run reads a space",
     "<text:p>hola<text:tab/>mundo<text:line-break/>la <text:s text:c=\"2\"/>casa</text:p>",
     "<text:p>hello<text:tab/>world<text:line-break/>the <text:s text:c=\"2\"/>house</text:p>"},
    {"frames, notes and bookmarks stay whole where they stood",
     "<text:p><text:bookmark text:name=\"a\"/>hola <draw:frame><draw:image xlink:href=\"Pictures/casa.png\"/>"
     "</draw:frame>mundo<text:note><text:note-body><text:p>la casa</text:p></text:note-body></text:note></text:p>",
     "<text:p><text:bookmark text:name=\"a\"/>hello <draw:frame><draw:image xlink:href=\"Pictures/casa.png\"/>"
     "</draw:frame>world<text:note><text:note-body><text:p>la casa</text:p></text:note-body></text:note></text:p>"},
    {"a span inside a word", "<text:p>ca<text:span>sa</text:span></text:p>",
     "<text:p><text:span>house</text:span></text:p>"},
    {"comments and processing instructions outside paragraphs stay",
     "<!-- la casa --><?casa hola?><text:p>hola</text:p>", "<!-- la casa --><?casa hola?><text:p>hello</text:p>"},
};

class OdtRowsTest : public OpenDocumentTest, public ::testing::WithParamInterface<OdtRow> {};

TEST_P(OdtRowsTest, TranslatesTheParagraphsAlone) {
  const OdtRow& row = GetParam();
  // Stops the test when the command fails, since there would be no archive for Member to open.
  ASSERT_EQ(Run("texto.odt", Zip(Odt(row.body)), {"--word-classes", (dir_ / "word-classes").string()}), 0)
      << err_.str();
  EXPECT_EQ(Member("content.xml"), kBefore + row.translation + kAfter);
}

INSTANTIATE_TEST_SUITE_P(Documents, OdtRowsTest, ::testing::ValuesIn(kOdtRows), test::ByName());

// The paragraphs of content.xml and the headers and footers of styles.xml
// are translated; every other member comes back byte for byte, in its
// place; the mimetype stays first and stored, as an OpenDocument's must be.
// A document without styles of its own has none translated.
TEST_F(OpenDocumentTest, EveryOtherMemberStaysAsItWas) {
  Members members = Odt("<text:p>hola</text:p>");
  ASSERT_EQ(Run("texto.odt", Zip(members), {}), 0) << err_.str();
  // Compares by name and skips the two translated members, which are checked below against their
  // own expected text.
  for (const auto& [name, bytes] : members) {
    if (name == "content.xml" || name == "styles.xml") continue;
    EXPECT_EQ(Member(name), bytes) << name;
  }
  EXPECT_EQ(Member("content.xml"), kBefore + "<text:p>hello</text:p>" + kAfter);
  // Only the 7 characters of "la casa" differ from the original; the style elements around them
  // have to come back unchanged.
  std::string header = kStyles;
  header.replace(header.find("la casa"), 7, "the house");
  EXPECT_EQ(Member("styles.xml"), header);
  // ZipMember gives a member's bytes but not its position or how it was compressed, so the archive
  // is opened with libzip here.
  zip_error_t error;
  zip_error_init(&error);
  // A named copy is needed: with the free flag at 0, libzip neither copies nor frees the buffer,
  // and a temporary from out_.str() would be gone before the archive is read.
  const std::string written = out_.str();
  zip_source_t* source = zip_source_buffer_create(written.data(), written.size(), 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  ASSERT_NE(archive, nullptr);
  // The count shows that no member was dropped or added, which the comparison by name would not
  // notice for an extra one.
  ASSERT_EQ(zip_get_num_entries(archive, 0), static_cast<zip_int64_t>(members.size()));
  zip_stat_t stat;
  // Index 0 is the first entry of the archive, so this checks the place of the mimetype and its
  // method together.
  ASSERT_EQ(zip_stat_index(archive, 0, 0, &stat), 0);
  EXPECT_STREQ(stat.name, "mimetype");
  EXPECT_EQ(stat.comp_method, ZIP_CM_STORE);
  // Closes the archive without writing; the buffer it read from is still owned by the string.
  zip_discard(archive);

  // Takes out styles.xml, member 3, and runs again: its absence must not be an error, nor keep
  // content.xml from being translated.
  members.erase(members.begin() + 3);
  ASSERT_EQ(Run("texto.odt", Zip(members), {}), 0) << err_.str();
  EXPECT_EQ(Member("content.xml"), kBefore + "<text:p>hello</text:p>" + kAfter);
}

// With every word its own translation, each in its place and every mark
// kept, content.xml comes back byte for byte.
TEST_F(OpenDocumentTest, ASelfTranslationIsByteIdentical) {
  // Replaces the fixture's dictionary with identity entries, so that a difference can only come
  // from reading or writing.
  Write(dir_ / "index", test::Cp1252("La:La\r\nla:la\r\ncasa:casa\r\nblanca:blanca\r\nHola:Hola\r\nhola:hola\r\n"
                                     "mundo:mundo\r\nSí:Sí\r\n"));
  // Holds spellings that are easily normalized away: two spaces in a row, a line end with
  // indentation inside a paragraph, and É written as &#201;. The É has no entry in the index and
  // must come back as the reference, not as the letter.
  const std::string body =
      "<text:h>La casa</text:h>\n<text:p text:style-name=\"P\">¿La <text:span>casa</text:span>  blanca? "
      "&#201;<text:s/>Sí,<text:tab/>mundo<text:line-break/> hola\n  mundo</text:p>\n<text:p/>";
  ASSERT_EQ(Run("same.odt", Zip(Odt(body)), {"--word-by-word", "--keep-punctuation", "--no-word-classes"}), 0)
      << err_.str();
  EXPECT_EQ(Member("content.xml"), kBefore + body + kAfter);
}

// What content means depends on kind: the bytes of the file itself for 0, a body for 1 to 3, the
// whole of content.xml for 4, and nothing for 5, which builds its own.
struct BadOdtRow {
  const char* name;
  int kind;  // how the archive is made: see FailsAndWritesNothing
  std::string content;
  const char* error;
};

// In the DTD row, entity b is eight times a, each of ten letters, so "&b;&b;" would grow to 160
// letters; more levels would multiply it further. The message shows that the declaration itself is
// refused, whatever the size.
const BadOdtRow kBadOdtRows[] = {
    {"not a zip archive", 0, "<text:p>hola</text:p>", "no zip archive"},
    {"a truncated archive", 1, "<text:p>hola</text:p>", "no zip archive"},
    {"a member that would grow a thousandfold", 2, "<text:p>hola</text:p>", "would grow more than 200 times"},
    {"another kind of document", 3, "<text:p>hola</text:p>", "no OpenDocument text"},
    {"entities of a DTD", 4,
     "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
     "<d><text:p>&b;&b;</text:p></d>",
     "declares a DTD"},
    {"xml that is not well formed", 4, "<d><text:p>hola</d>", "content.xml is no XML"},
    {"nesting too deep", 5, "", "more than 400 deep"},
};

class BadOdtTest : public OpenDocumentTest, public ::testing::WithParamInterface<BadOdtRow> {};

// Nothing is written, and the message names the file and why.
TEST_P(BadOdtTest, FailsAndWritesNothing) {
  const BadOdtRow& row = GetParam();
  Members members = Odt(row.content);
  // 8 MiB of zeros deflate to roughly a thousandth of their size, far beyond the factor of 200 in
  // the message. The member is a picture nobody translates, so the limit holds for more than the
  // XML.
  if (row.kind == 2) members.emplace_back("Pictures/zeros.bin", std::string(std::size_t{8} << 20, '\0'));
  if (row.kind == 3) members.front().second = "application/vnd.oasis.opendocument.spreadsheet";
  if (row.kind == 4) members[2].second = row.content;
  // Opens and closes 1000 spans, so the XML is well formed and only its depth, past 400, can be
  // the reason for the error.
  if (row.kind == 5) {
    std::string open, close;
    for (int i = 0; i < 1000; ++i) open += "<text:span>", close += "</text:span>";
    members[2].second = kBefore + "<text:p>" + open + "hola" + close + "</text:p>" + kAfter;
  }
  std::string archive = row.kind == 0 ? row.content : Zip(members);
  // A zip archive ends with a record of at least 22 bytes that leads to its directory; cutting 30
  // removes it, and the file can no longer be opened as an archive.
  if (row.kind == 1) archive.resize(archive.size() - 30);
  EXPECT_EQ(Run("bad.odt", archive, {}), 1);
  EXPECT_EQ(out_.str(), "");
  // The file name and the reason are searched for apart, which leaves the rest of the message
  // free.
  EXPECT_NE(err_.str().find("bad.odt: "), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find(row.error), std::string::npos) << err_.str();
}

INSTANTIATE_TEST_SUITE_P(Documents, BadOdtTest, ::testing::ValuesIn(kBadOdtRows), test::ByName());

}  // namespace
}  // namespace parlavo
