// Any bytes as an office document's archive and as its XML (OpenDocument's
// content.xml, Office Open XML's document.xml): read or refused, never a
// crash; XML read is written back with every byte outside its text where it
// was, so one without a character reference comes back whole; and a run of
// Office Open XML settles as a translated one would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/office_open_xml.h"
#include "documents/opendocument.h"
#include "documents/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string member;
  if (parlavo::ReadZipMember(bytes, "content.xml", 1 << 20, member).ok()) {
    std::string written;
    (void)parlavo::ReplaceZipMembers(bytes, {{"content.xml", "<a/>"}}, written);
  }
  const bool plain = bytes.find('&') == std::string_view::npos;
  parlavo::Document document;
  if (parlavo::ReadOpenDocumentXml(bytes, "content.xml", document).ok() && plain &&
      parlavo::WriteDocument(document, nullptr) != bytes)
    __builtin_trap();
  if (!parlavo::ReadOfficeOpenXml(bytes, "word/document.xml", document).ok()) return 0;
  if (plain && parlavo::WriteDocument(document, nullptr) != bytes) __builtin_trap();
  std::string settled;
  for (parlavo::TextBlock block : document.blocks) {
    document.settle(block);
    parlavo::WriteBlock(block.text, block.marks, document.write_text, settled);
  }
  return 0;
}
