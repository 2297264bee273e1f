// Any bytes as an opened file: the text has only CR LF line ends, one for
// each line end of the file, and valid UTF-8 comes back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/document.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u32string text = parlavo::OpenedText(bytes);

  std::size_t line_ends = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++line_ends;
  }
  std::size_t crlf = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\r') {
      if (i + 1 == text.size() || text[i + 1] != U'\n') __builtin_trap();  // a lone CR survived
      ++crlf;
    } else if (text[i] == U'\n' && (i == 0 || text[i - 1] != U'\r')) {
      __builtin_trap();  // a lone LF survived
    }
  }
  if (crlf != line_ends) __builtin_trap();

  if (parlavo::utf8::IsValid(bytes) && bytes.find('\r') == std::string_view::npos &&
      bytes.find('\n') == std::string_view::npos && !bytes.starts_with(parlavo::utf8::kByteOrderMark) &&
      parlavo::utf8::Encode(text) != bytes)
    __builtin_trap();
  return 0;
}
