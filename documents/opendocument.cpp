/*
 * Translates an OpenDocument archive by reading its XML members into a Document each, writing them
 * back through the translator and handing the results to ReplaceZipMembers with the original
 * bytes. A step that fails ends the work with its own status.
 */
#include "documents/opendocument.h"

#include <string>

#include "documents/document_format.h"
#include "documents/xml_paragraphs.h"
#include "documents/zip_archive.h"

namespace parlavo {
namespace {

constexpr const char* kMimeType = "application/vnd.oasis.opendocument.text";

}  // namespace

Status ReadOpenDocumentXml(std::string_view xml, const std::string& name, Document& document) {
  // The last entry is empty where the Office Open XML reader names w:t, as OpenDocument puts
  // characters directly in paragraphs and spans.
  static const XmlVocabulary words{
      {"text:p", "text:h"}, {"text:span", "text:a"}, {"text:s", "text:tab", "text:line-break"}, {}};
  return ReadXmlParagraphs(xml, name, words, document);
}

Status TranslateOpenDocument(std::string_view bytes, BlockTranslator& translator, std::string& translation) {
  std::string mime_type;
  if (Status read = ReadZipMember(bytes, "mimetype", 200, mime_type); !read.ok()) return read;
  if (mime_type != kMimeType)
    return Status::Error("the archive is no OpenDocument text (its mimetype is not " + std::string(kMimeType) + ")");
  ZipMembers translated;
  for (const std::string name : {"content.xml", "styles.xml"}) {
    std::string xml;
    bool absent = false;  // a document may have no styles of its own
    // Only styles.xml gets the flag that lets an absent member be skipped.
    if (Status read = ReadZipMember(bytes, name, kLargestDocument, xml, name == "styles.xml" ? &absent : nullptr);
        !read.ok())
      return read;
    if (absent) continue;
    Document document;
    if (Status read = ReadOpenDocumentXml(xml, name, document); !read.ok()) return read;
    translated.emplace_back(name, WriteDocument(document, &translator));
  }
  return ReplaceZipMembers(bytes, translated, translation);
}

}  // namespace parlavo
