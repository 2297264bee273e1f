#pragma once

#include <string>
#include <string_view>

namespace parlavo::utf8 {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValid(std::string_view bytes);

// Decodes bytes that IsValid accepted.
std::u32string Decode(std::string_view bytes);

std::string Encode(std::u32string_view text);

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace parlavo::utf8
