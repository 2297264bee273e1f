#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/decoding.h"

namespace parlavo {

// The longest run of bytes without a space or a line feed in a text read in
// pieces: a run that long is no word but a text that has none.
class WordRuns {
 public:
  void Feed(std::string_view piece);
  std::size_t longest() const { return longest_; }

 private:
  std::size_t current_ = 0;
  std::size_t longest_ = 0;
};

// What a text's bytes say of it, learnt piece by piece: the encoding
// DecodeAuto would choose for the whole, whether its line breaks are all
// lone LFs, and its longest run of bytes without a space or a line feed.
class TextScan {
 public:
  void Feed(std::string_view piece);

  TextEncoding encoding() const;  // valid once the whole text was fed
  bool starts_with_byte_order_mark() const { return byte_order_mark_; }
  bool unix_lines() const { return line_feed_ && !carriage_return_; }
  std::size_t longest_word_bytes() const { return words_.longest(); }
  std::size_t size() const { return size_; }

 private:
  std::size_t size_ = 0;
  std::string start_;  // the first bytes, until the byte-order mark is settled
  std::string carry_;  // a UTF-8 sequence cut by the end of the last piece
  bool byte_order_mark_ = false;
  bool settled_ = false;
  bool invalid_utf8_ = false;
  bool line_feed_ = false;
  bool carriage_return_ = false;
  WordRuns words_;
  void Check(std::string_view bytes);
};

}  // namespace parlavo
