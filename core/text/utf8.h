#pragma once

#include <string>
#include <string_view>

namespace parlavo::utf8 {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValid(std::string_view bytes);

// Decodes bytes that IsValid accepted.
std::u32string Decode(std::string_view bytes);

std::string Encode(std::u32string_view text);
// The same, appended to `bytes`.
void EncodeAppend(std::u32string_view text, std::string& bytes);

// For a text read in pieces: the length of the longest beginning of `bytes`
// made of whole valid sequences. `invalid` is set when what follows is not
// the beginning of a valid sequence cut by the end of the piece.
std::size_t CompletePrefix(std::string_view bytes, bool& invalid);

// Appends the sequences of a CompletePrefix to `text`.
void DecodeAppend(std::string_view bytes, std::u32string& text);

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace parlavo::utf8
