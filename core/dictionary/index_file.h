#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo {

// The lines of an `index` file: a line ends at CR LF, a lone CR or a lone LF
// (a dictionary saved by a Linux editor); a line end after the last line
// adds no empty line.
std::vector<std::string_view> IndexFileLines(std::string_view bytes);

// An `index` is read as UTF-8 when it is valid UTF-8 and holds a character
// beyond ASCII, as Windows-1252 otherwise; an update writes it back the same way.
enum class IndexEncoding { Cp1252, Utf8 };
IndexEncoding DetectIndexEncoding(std::string_view bytes);

// The lines of a UTF-8 `index` that hold a character the store cannot (one
// beyond Windows-1252): how many, and the first (from 1).
struct LostLetters {
  std::size_t lines = 0;
  std::size_t first_line = 0;
};

// UTF-8 bytes as Windows-1252, the store's form: a character the code page
// lacks becomes "?", which no word of a text can hold; `lost` tells where.
std::string Utf8IndexToCp1252(std::string_view bytes, LostLetters& lost);

}  // namespace parlavo
