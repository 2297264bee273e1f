#pragma once

#include <cstdio>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "text/text_scan.h"

namespace parlavo {

// The text of a batch run, read twice in pieces: once to learn what it is,
// once to translate it, so that memory stays bounded whatever its size. A
// named regular file is read twice from the disk; any other input (a pipe,
// a terminal, a device) is kept in memory up to kKeptInMemory bytes and
// beyond that in a temporary file.
class TextInput {
 public:
  static constexpr std::size_t kPiece = std::size_t{1} << 20;
  static constexpr std::size_t kKeptInMemory = std::size_t{8} << 20;
  // A longer run of bytes without a space or a line feed is no text (it
  // would be one word): /dev/zero is refused once it has passed it.
  static constexpr std::size_t kLongestWord = std::size_t{1} << 20;

  // Reads the whole text once into `scan`; false with the reason in `error`.
  bool Scan(const std::string& name, std::istream& standard_input, TextScan& scan, std::string& error);
  // Reads it again, piece by piece, until `piece` returns false.
  bool Replay(const std::function<bool(std::string_view)>& piece, std::string& error);

 private:
  bool Keep(std::string_view piece, std::string& error);

  std::string file_;  // a regular file, read again from the disk
  std::string kept_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> spill_{nullptr, &std::fclose};
};

}  // namespace parlavo
