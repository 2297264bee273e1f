#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlavo {

// The saved document: both texts under their headings, CR LF line breaks.
std::u32string SavedDocument(std::u32string_view original, std::u32string_view translation);

// An opened text file for the left box: UTF-8 when the bytes are valid UTF-8
// (a byte-order mark is dropped), else Windows-1252; every line end (CR LF,
// lone CR, lone LF) becomes one `line_end` and nothing else changes.
std::u32string OpenedText(std::string_view bytes, std::u32string_view line_end = U"\r\n");

// Whether a file's bytes can be a text: no text holds a NUL byte, while
// programs, pictures and archives do (and UTF-16 files, which OpenedText
// does not read), so such a file would show as garbage.
bool LooksLikeText(std::string_view bytes);

// The two texts of a saved document, read back from an opened text (as
// OpenedText gives it, with `line_end` line ends): nothing when the text is
// not in that layout. An original that itself holds the translation's
// heading is cut at its first one, as nothing can tell the two apart.
struct SavedTexts {
  std::u32string original;
  std::u32string translation;
};
std::optional<SavedTexts> ReadSavedDocument(std::u32string_view opened, std::u32string_view line_end = U"\r\n");

}  // namespace parlavo
