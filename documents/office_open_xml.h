#pragma once

#include <string>
#include <string_view>

#include "base/status.h"
#include "documents/block_translator.h"
#include "documents/document.h"

namespace parlavo {

// The text of an Office Open XML document's word/document.xml, or of a
// header or footer (the member `name` of the messages), read as
// ReadXmlParagraphs reads: each paragraph (w:p) is a block; each run (w:r)
// with text (w:t) a mark from its start to its first text and from its last
// text to its end, so a part of it keeps its properties whole; a tab or a
// break inside it (w:tab, w:br, w:cr) a point where the run reads a space;
// a run without text and any other element in the paragraph (its
// properties, a bookmark, a hyperlink, a field, a drawing) a point kept
// whole. Translated, each run holds the translation of its words and no
// other run: where the translation put a run's words among another's, that
// run is cut in two, each part with the properties of the whole.
Status ReadOfficeOpenXml(std::string_view xml, const std::string& name, Document& document);

// A whole .docx translated: word/document.xml and its headers and footers
// through `translator`, every other member of the archive as it was.
Status TranslateOfficeOpenXml(std::string_view bytes, BlockTranslator& translator, std::string& translation);

}  // namespace parlavo
