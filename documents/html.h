#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "base/status.h"
#include "documents/document.h"

namespace parlavo {

// An HTML or XHTML page. Each paragraph, heading, item or cell is a block;
// the inline tags in it (<b>, <a href=...>, <span>...) are its marks, and a
// <br>, an image, a comment, a <code> and whitespace other than one space
// are points of it. The rest stays byte for byte: every tag and attribute,
// <pre>, <script>, <style>, <textarea>, SVG and MathML. Character references
// are read for the words and written back as the page wrote each character
// first. UTF-8 when the whole page is, else Windows-1252, whose page gets a
// reference for a character it has no byte for. A page whose parse puts
// text out of its order (text inside a table but outside its cells) or that
// nests deeper than kDeepestHtml fails: it could not come back as it was.
inline constexpr std::size_t kDeepestHtml = 400;
Status ReadHtml(std::string_view bytes, Document& document);

// A character reference at the start of `text` (&amp;, &oacute;, &#233;,
// &#xE9;): its character and its length; nullopt where none begins there.
std::optional<std::pair<char32_t, std::size_t>> CharacterReference(std::string_view text);

}  // namespace parlavo
