#pragma once

#include <string_view>

#include "base/status.h"
#include "documents/document.h"

namespace parlavo {

// A SubRip file (.srt): cues of a number, a line of times and lines of
// text, between blank lines. The numbers, the times, the blank lines and
// the line ends are kept byte for byte; each cue's text is one block, its
// line breaks points where spaces were read, its tags (<i>, </i>, <font
// ...>, {\an8}) marks. UTF-8 when the whole file is, else Windows-1252,
// and written back so. A file that is no SubRip fails with the line that
// says so.
Status ReadSubRip(std::string_view bytes, Document& document);

}  // namespace parlavo
