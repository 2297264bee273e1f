#pragma once

#include <string_view>

#include "base/status.h"
#include "documents/document.h"

namespace parlavo {

// A Markdown document (CommonMark, with tables, strikethrough and task
// lists). Each paragraph, heading, list item and table cell is a block; its
// emphasis, strong emphasis, strikethrough and links are its marks, wrapping
// their words as HTML's inline tags do. Everything else stays byte for byte:
// the markers of headings, lists, quotes and tables, code spans and blocks,
// link destinations and titles, autolinks, images, HTML, and front matter
// (a first line of --- or +++ down to its closing line). Character
// references are read for the words and written back as the document wrote
// each character first, and a character it escaped with a backslash stays
// escaped. UTF-8 when the whole document is, else Windows-1252. Containers
// or marks nested deeper than kDeepestMarkdown fail.
inline constexpr std::size_t kDeepestMarkdown = 400;
Status ReadMarkdown(std::string_view bytes, Document& document);

}  // namespace parlavo
