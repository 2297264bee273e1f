#include "documents/document_format.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "documents/subrip.h"

namespace parlavo {

std::optional<DocumentFormat> FormatNamed(std::string_view name) {
  if (name == "auto") return DocumentFormat::Auto;
  if (name == "text") return DocumentFormat::Text;
  if (name == "srt") return DocumentFormat::SubRip;
  return std::nullopt;
}

DocumentFormat FormatOfName(std::string_view file_name) {
  std::string name(file_name);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.ends_with(".srt") ? DocumentFormat::SubRip : DocumentFormat::Text;
}

Status TranslateDocument(DocumentFormat format, std::string_view bytes, BlockTranslator& translator,
                         std::string& translation) {
  Document document;
  Status read = format == DocumentFormat::SubRip ? ReadSubRip(bytes, document)
                                                 : Status::Error("no reader for a document of text");
  if (!read.ok()) return read;
  translation = WriteDocument(document, &translator);
  return Status::Ok();
}

}  // namespace parlavo
