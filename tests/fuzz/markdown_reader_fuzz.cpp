// Any bytes as Markdown: read or refused, never a crash; a document read is
// written back with every byte outside its text where it was, so one without
// a character reference or a backslash escape comes back whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "documents/markdown.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  parlavo::Document document;
  if (!parlavo::ReadMarkdown(bytes, document).ok()) return 0;
  const std::string written = parlavo::WriteDocument(document, nullptr);
  if (bytes.find_first_of("&\\") == std::string_view::npos && written != bytes) __builtin_trap();
  return 0;
}
