// Any bytes as a SubRip file: read or refused, never a crash; what is read
// comes back byte for byte when written untranslated.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "documents/subrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  parlavo::Document document;
  if (!parlavo::ReadSubRip(bytes, document).ok()) return 0;
  if (parlavo::WriteDocument(document, nullptr) != bytes) __builtin_trap();
  return 0;
}
