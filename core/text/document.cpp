#include "text/document.h"

#include "text/decoding.h"

namespace parlavo {

std::u32string SavedDocument(std::u32string_view original, std::u32string_view translation) {
  std::u32string document;
  document.reserve(original.size() + translation.size() + 80);
  document += U"(Original Text)\r\n===============\r\n";
  document += original;
  document += U"\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\n";
  document += translation;
  document += U"\r\n";
  return document;
}

std::u32string OpenedText(std::string_view bytes, std::u32string_view line_end) {
  const std::u32string text = DecodeAuto(bytes).text;
  std::u32string lines;
  lines.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' || c == U'\n') {
      lines += line_end;
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    } else {
      lines.push_back(c);
    }
  }
  return lines;
}

}  // namespace parlavo
