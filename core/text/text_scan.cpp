#include "text/text_scan.h"

#include <algorithm>

#include "text/utf8.h"

namespace parlavo {

void WordRuns::Feed(std::string_view piece) {
  for (const char c : piece) {
    if (c == ' ' || c == '\n' || c == '\r') {  // a lone CR breaks a line as LF does
      longest_ = std::max(longest_, current_);
      current_ = 0;
    } else {
      ++current_;
    }
  }
  longest_ = std::max(longest_, current_);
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
