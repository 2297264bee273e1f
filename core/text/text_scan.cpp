#include "text/text_scan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/utf8.h"

namespace parlavo {

namespace {

// A byte 0x80 in each place of `block` that holds a space, LF or CR.
std::uint64_t Separators(std::uint64_t block) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u, kLow = 0x7F7F7F7F7F7F7F7Fu;
  std::uint64_t found = 0;
  for (const std::uint64_t separator : {std::uint64_t{' '}, std::uint64_t{'\n'}, std::uint64_t{'\r'}}) {
    const std::uint64_t t = block ^ (separator * kOnes);
    found |= ~(((t & kLow) + kLow) | t | kLow);  // exact: 0x80 where a byte of t is 0
  }
  return found;
}

}  // namespace

void WordRuns::Feed(std::string_view piece) {
  // Locals: the members would be stored again at every byte, which may alias them.
  std::size_t current = current_, longest = longest_;
  std::uint64_t block;
  for (std::size_t i = 0; i < piece.size();) {
    // Eight bytes at a time once a run of eight is known: the runs inside a
    // block are shorter, and only those that cross blocks count.
    if (longest >= sizeof block && piece.size() - i >= sizeof block) {
      std::memcpy(&block, piece.data() + i, sizeof block);
      i += sizeof block;
      const std::uint64_t found = Separators(block);
      if (found == 0) {
        current += sizeof block;
        continue;
      }
      longest = std::max(longest, current + static_cast<std::size_t>(std::countr_zero(found)) / 8);
      current = static_cast<std::size_t>(std::countl_zero(found)) / 8;  // the bytes after the last separator
      continue;
    }
    const char c = piece[i++];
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
