#include "text/text_scan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/utf8.h"

namespace parlavo {

namespace {

// A byte 0x80 in each place of `block` that holds a space, LF or CR.
constexpr std::uint64_t kOnes = 0x0101010101010101u, kLow = 0x7F7F7F7F7F7F7F7Fu;
inline std::uint64_t ZeroBytes(std::uint64_t t) { return ~(((t & kLow) + kLow) | t | kLow); }  // exact
inline std::uint64_t Separators(std::uint64_t block) {
  return ZeroBytes(block ^ (' ' * kOnes)) | ZeroBytes(block ^ ('\n' * kOnes)) | ZeroBytes(block ^ ('\r' * kOnes));
}

// Of the eight bytes in memory order, how many come before the first that
// `found` marks (8 if none), and after the last.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;
inline std::size_t BeforeFirst(std::uint64_t found) {
  return static_cast<std::size_t>(kLittleEndian ? std::countr_zero(found) : std::countl_zero(found)) / 8;
}
inline std::size_t AfterLast(std::uint64_t found) {
  return static_cast<std::size_t>(kLittleEndian ? std::countl_zero(found) : std::countr_zero(found)) / 8;
}

}  // namespace

void WordRuns::Feed(std::string_view piece) {
  // Locals: the members would be stored again at every byte, which may alias them.
  std::size_t current = current_, longest = longest_;
  const char* at = piece.data();
  const char* const end = at + piece.size();
  while (at < end) {
    // Eight bytes at a time once a run of eight is known: the runs inside a
    // block are shorter, and only those that cross blocks count. No branch
    // on whether a block holds a separator: with words of about eight
    // letters it would be a guess half the time.
    if (longest >= 8) {
      for (std::uint64_t block; end - at >= 8; at += 8) {
        std::memcpy(&block, at, 8);
        const std::uint64_t found = Separators(block);
        longest = std::max(longest, current + BeforeFirst(found));
        const std::size_t after_last = AfterLast(found);
        current = found ? after_last : current + 8;
      }
      if (at == end) break;
    }
    const char c = *at++;
    if (c == ' ' || c == '\n' || c == '\r') {  // a lone CR breaks a line as LF does
      longest = std::max(longest, current);
      current = 0;
    } else {
      ++current;
    }
  }
  current_ = current;
  longest_ = std::max(longest, current);
}

void TextScan::Feed(std::string_view piece) {
  size_ += piece.size();
  words_.Feed(piece);
  line_feed_ = line_feed_ || piece.find('\n') != piece.npos;
  carriage_return_ = carriage_return_ || piece.find('\r') != piece.npos;

  if (settled_) return Check(piece);
  // The byte-order mark is known once three bytes are in, or the text ends.
  start_.append(piece);
  if (start_.size() < utf8::kByteOrderMark.size() && !utf8::kByteOrderMark.starts_with(start_)) {
    settled_ = true;
  } else if (start_.size() >= utf8::kByteOrderMark.size()) {
    settled_ = true;
    byte_order_mark_ = start_.starts_with(utf8::kByteOrderMark);
  } else {
    return;
  }
  std::string start = std::move(start_);
  Check(std::string_view(start).substr(byte_order_mark_ ? utf8::kByteOrderMark.size() : 0));
}

void TextScan::Check(std::string_view bytes) {
  if (invalid_utf8_) return;
  std::string joined;
  if (!carry_.empty()) {
    joined = carry_ + std::string(bytes);
    bytes = joined;
  }
  bool invalid = false;
  const std::size_t complete = utf8::CompletePrefix(bytes, invalid);
  invalid_utf8_ = invalid;
  carry_.assign(bytes.substr(complete));
}

TextEncoding TextScan::encoding() const {
  if (!settled_) {  // fewer than three bytes, all of them a beginning of the mark
    return utf8::IsValid(start_) ? TextEncoding::Utf8 : TextEncoding::Cp1252;
  }
  return invalid_utf8_ || !carry_.empty() ? TextEncoding::Cp1252 : TextEncoding::Utf8;
}

}  // namespace parlavo
