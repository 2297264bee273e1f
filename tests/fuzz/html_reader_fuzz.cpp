// Any bytes as a web page: read or refused, never a crash; a page read is
// written back with every byte outside its text where it was, so one whose
// text holds no character it must write as a reference comes back whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "documents/html.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  parlavo::Document document;
  if (!parlavo::ReadHtml(bytes, document).ok()) return 0;
  const std::string written = parlavo::WriteDocument(document, nullptr);
  bool plain = true;  // no character of the text is written as a reference
  for (const parlavo::TextBlock& block : document.blocks)
    if (block.text.find_first_of(U"&<>") != std::u32string::npos) plain = false;
  if (plain && bytes.find('&') == std::string_view::npos && written != bytes) __builtin_trap();
  return 0;
}
