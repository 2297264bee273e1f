/*
 * Chooses a document's format, from an option's name or a file's extension, and sends its bytes to
 * the code for that format. OpenDocument and Office Open XML have translators of their own; the
 * other formats are read into a Document, which WriteDocument then writes through the translator.
 */
#include "documents/document_format.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "documents/html.h"
#include "documents/markdown.h"
#include "documents/office_open_xml.h"
#include "documents/opendocument.h"
#include "documents/subrip.h"

namespace parlavo {

std::optional<DocumentFormat> FormatNamed(std::string_view name) {
  if (name == "auto") return DocumentFormat::Auto;
  if (name == "text") return DocumentFormat::Text;
  if (name == "srt") return DocumentFormat::SubRip;
  if (name == "html") return DocumentFormat::Html;
  if (name == "markdown") return DocumentFormat::Markdown;
  if (name == "odt") return DocumentFormat::OpenDocument;
  if (name == "docx") return DocumentFormat::OfficeOpenXml;
  return std::nullopt;
}

DocumentFormat FormatOfName(std::string_view file_name) {
  std::string name(file_name);
  // The parameter is unsigned because std::tolower is undefined for negative values, which a plain
  // char beyond ASCII may have.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.ends_with(".srt")) return DocumentFormat::SubRip;
  // Each ending needs its own entry: "page.xhtml" does not end with ".html", since the dot is part
  // of the comparison.
  for (const char* extension : {".html", ".htm", ".xhtml", ".xht"})
    if (name.ends_with(extension)) return DocumentFormat::Html;
  if (name.ends_with(".md") || name.ends_with(".markdown")) return DocumentFormat::Markdown;
  if (name.ends_with(".odt")) return DocumentFormat::OpenDocument;
  if (name.ends_with(".docx")) return DocumentFormat::OfficeOpenXml;
  // A name without a known extension is taken for plain text, so this never answers Auto.
  return DocumentFormat::Text;
}

Status TranslateDocument(DocumentFormat format, std::string_view bytes, BlockTranslator& translator,
                         std::string& translation) {
  // These two take the bytes whole and fill `translation` themselves, so they leave before a
  // Document is made.
  if (format == DocumentFormat::OpenDocument) return TranslateOpenDocument(bytes, translator, translation);
  if (format == DocumentFormat::OfficeOpenXml) return TranslateOfficeOpenXml(bytes, translator, translation);
  Document document;
  // Auto and Text end in the error: a caller has to settle Auto, for instance with FormatOfName,
  // and handle plain text elsewhere.
  Status read = format == DocumentFormat::SubRip     ? ReadSubRip(bytes, document)
                : format == DocumentFormat::Html     ? ReadHtml(bytes, document)
                : format == DocumentFormat::Markdown ? ReadMarkdown(bytes, document)
                                                     : Status::Error("no reader for a document of text");
  if (!read.ok()) return read;
  translation = WriteDocument(document, &translator);
  return Status::Ok();
}

}  // namespace parlavo
