// Any bytes as an OpenDocument text's archive and as its content.xml: read or
// refused, never a crash; content.xml read is written back with every byte
// outside its text where it was, so one without a character reference comes
// back whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/opendocument.h"
#include "documents/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string member;
  if (parlavo::ReadZipMember(bytes, "content.xml", 1 << 20, member).ok()) {
    std::string written;
    (void)parlavo::ReplaceZipMembers(bytes, {{"content.xml", "<a/>"}}, written);
  }
  parlavo::Document document;
  if (!parlavo::ReadOpenDocumentXml(bytes, "content.xml", document).ok()) return 0;
  const std::string back = parlavo::WriteDocument(document, nullptr);
  if (bytes.find('&') == std::string_view::npos && back != bytes) __builtin_trap();
  return 0;
}
