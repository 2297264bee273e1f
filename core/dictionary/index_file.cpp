/*
 * Splits the bytes of an index into lines, picks its encoding and converts UTF-8 to Windows-1252.
 * The lines are views into the caller's bytes, which must outlive them; the conversion returns its
 * own string.
 */
#include "dictionary/index_file.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {

std::vector<std::string_view> IndexFileLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    // Steps over the LF of a CR LF, which would otherwise end a second, empty line.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

IndexEncoding DetectIndexEncoding(std::string_view bytes) {
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return !ascii && utf8::IsValid(bytes) ? IndexEncoding::Utf8 : IndexEncoding::Cp1252;
}

std::string Utf8IndexToCp1252(std::string_view bytes, LostLetters& lost) {
  if (bytes.starts_with(utf8::kByteOrderMark)) bytes.remove_prefix(utf8::kByteOrderMark.size());
  lost = {};
  std::string result;
  result.reserve(bytes.size());
  // Lines end as IndexFileLines ends them: CR LF, a lone CR or a lone LF.
  std::size_t line = 1, marked = 0;
  char32_t previous = 0;
  for (const char32_t c : utf8::Decode(bytes)) {
    if (previous == U'\n' || (previous == U'\r' && c != U'\n')) ++line;
    previous = c;
    const std::optional<unsigned char> byte = cp1252::FromUnicode(c);
    result.push_back(static_cast<char>(byte.value_or('?')));
    // A line with two lost letters counts once; marked starts at 0, which is no line's number.
    if (byte || marked == line) continue;
    marked = line;
    if (lost.lines++ == 0) lost.first_line = line;
  }
  return result;
}

}  // namespace parlavo
