#pragma once

#include <optional>
#include <string_view>

#include "base/status.h"
#include "documents/block_translator.h"

namespace parlavo {

enum class DocumentFormat { Auto, Text, SubRip, Html, Markdown, OpenDocument, OfficeOpenXml };

// "auto", "text", "srt", "html", "markdown", "odt", "docx"; nullopt for any other name.
std::optional<DocumentFormat> FormatNamed(std::string_view name);
// What auto chooses for a file of that name: by its extension, in any case.
DocumentFormat FormatOfName(std::string_view file_name);

// The largest document read whole; a larger one is refused. A page takes
// some twenty times its size while it is parsed and translated.
inline constexpr std::size_t kLargestDocument = std::size_t{32} << 20;

// A whole document of that format (not text) translated into `translation`;
// on a fault, nothing is written there and the fault says why.
Status TranslateDocument(DocumentFormat format, std::string_view bytes, BlockTranslator& translator,
                         std::string& translation);

}  // namespace parlavo
