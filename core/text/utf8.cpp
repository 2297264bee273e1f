/*
 * Checks, decodes and encodes UTF-8. NextSequence alone judges a sequence that is not ASCII, so
 * the check, both decoders and CompletePrefix agree on what is valid, while AsciiRun lets all but
 * Decode pass quickly over plain text. For a text in pieces, CompletePrefix says how many bytes
 * are ready, DecodeAppend takes those, and the caller puts the rest before the next piece.
 */
#include "text/utf8.h"

#include <cstdint>
#include <cstring>

namespace parlavo::utf8 {
namespace {

// How many bytes from i on are ASCII, most of a Spanish or English text:
// eight asked at once.
std::size_t AsciiRun(std::string_view bytes, std::size_t i) {
  const std::size_t start = i;
  // `i` never passes the size, so the subtraction cannot wrap; a tail of fewer than eight bytes is
  // left to the loop below.
  for (std::uint64_t block; bytes.size() - i >= sizeof block; i += sizeof block) {
    std::memcpy(&block, bytes.data() + i, sizeof block);
    // One high bit anywhere in the block is enough to stop, whatever the byte order; the loop
    // below finds the exact byte.
    if (block & 0x8080808080808080u) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i - start;
}

void AppendAscii(std::string_view ascii, std::u32string& text) {
  const std::size_t at = text.size();
  text.resize(at + ascii.size());
  for (std::size_t k = 0; k < ascii.size(); ++k) text[at + k] = static_cast<unsigned char>(ascii[k]);
}

// Length of the sequence that starts at bytes[i] and its code point, or 0.
std::size_t NextSequence(std::string_view bytes, std::size_t i, char32_t& out) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  // Read unchecked: `i` must be less than the size.
  const unsigned char lead = at(i);
  if (lead < 0x80) {
    out = lead;
    return 1;
  }
  std::size_t length;
  char32_t c;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  } else {
    // A continuation byte, or one from 0xF8 up, begins no sequence.
    return 0;
  }
  if (bytes.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation brings six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    c = (c << 6) | (at(i + k) & 0x3F);
  }
  // The minimum refuses overlong forms: C0 80 would give 0, which is below 0x80.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  out = c;
  return length;
}

}  // namespace

bool IsValid(std::string_view bytes) {
  char32_t c;
  for (std::size_t i = 0; i < bytes.size();) {
    i += AsciiRun(bytes, i);
    if (i == bytes.size()) break;
    const std::size_t length = NextSequence(bytes, i, c);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::u32string Decode(std::string_view bytes) {
  std::u32string text;
  // Enough without growing: a sequence, or a byte replaced below, gives one character for at least
  // one byte.
  text.reserve(bytes.size());
  char32_t c;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = NextSequence(bytes, i, c);
    if (length == 0) {  // not expected after IsValid; keep going rather than stop
      text.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    text.push_back(c);
    i += length;
  }
  return text;
}

std::size_t CompletePrefix(std::string_view bytes, bool& invalid) {
  invalid = false;
  char32_t c;
  std::size_t i = 0;
  while (i < bytes.size()) {
    i += AsciiRun(bytes, i);
    if (i == bytes.size()) break;
    const std::size_t length = NextSequence(bytes, i, c);
    // Either a fault or a sequence cut short: NextSequence answers 0 for both, and the lead byte
    // below tells them apart.
    if (length == 0) break;
    i += length;
  }
  if (i == bytes.size()) return i;
  // A lead byte whose sequence the piece cuts, followed only by continuations.
  const auto lead = static_cast<unsigned char>(bytes[i]);
  const std::size_t needed = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  // For 61 E2 82, `i` is 1 and three bytes are needed but two are left, so the piece is cut and 1
  // is returned. A stray continuation byte needs 0, which makes it invalid.
  bool cut = needed > bytes.size() - i;
  for (std::size_t k = i + 1; cut && k < bytes.size(); ++k) cut = (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80;
  invalid = !cut;
  return i;
}

void DecodeAppend(std::string_view bytes, std::u32string& text) {
  char32_t c;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t ascii = AsciiRun(bytes, i);
    AppendAscii(bytes.substr(i, ascii), text);
    i += ascii;
    if (i == bytes.size()) return;
    const std::size_t length = NextSequence(bytes, i, c);
    // What was decoded before the fault stays in `text`, and the caller is not told.
    if (length == 0) return;
    text.push_back(c);
    i += length;
  }
}

std::string Encode(std::u32string_view text) {
  std::string bytes;
  EncodeAppend(text, bytes);
  return bytes;
}

void EncodeAppend(std::u32string_view text, std::string& bytes) {
  // Sized once, then written in place: a byte at a time through push_back
  // costs a run from English a twentieth of its time.
  std::size_t length = 0;
  // Must agree with the branches below, which write through a bare pointer: U+20AC counts 1 + 1 +
  // 1 + 0, three bytes.
  for (const char32_t c : text) length += 1 + (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
  const std::size_t start = bytes.size();
  bytes.resize(start + length);
  char* out = bytes.data() + start;
  for (const char32_t c : text) {
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *out++ = static_cast<char>(0xC0 | (c >> 6));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *out++ = static_cast<char>(0xE0 | (c >> 12));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *out++ = static_cast<char>(0xF0 | (c >> 18));
      *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

}  // namespace parlavo::utf8
