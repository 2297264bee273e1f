#pragma once

#include <string>
#include <string_view>

#include "base/status.h"
#include "documents/block_translator.h"
#include "documents/document.h"

namespace parlavo {

// The text of an OpenDocument text's content.xml (or styles.xml, the member
// `name` of the messages), read as ReadXmlParagraphs reads: each paragraph and
// heading (text:p, text:h) is a block; its spans and links (text:span,
// text:a) are its marks, its spaces, tabs and line breaks (text:s,
// text:tab, text:line-break) points where the run reads a space, and any
// other element in it (a frame, a note, a bookmark, a field) a point kept
// whole.
Status ReadOpenDocumentXml(std::string_view xml, const std::string& name, Document& document);

// A whole .odt translated: its content.xml and its styles.xml (where the
// headers and footers are) through `translator`, every other member of the
// archive as it was.
Status TranslateOpenDocument(std::string_view bytes, BlockTranslator& translator, std::string& translation);

}  // namespace parlavo
