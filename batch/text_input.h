#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

#include "batch/file_identity.h"

namespace parlavo {

// The text of a batch run, read in pieces through one open file, so that
// memory stays bounded whatever its size and nothing is kept on disk. A
// named regular file can be read twice (once to learn what it is, once to
// translate it) through the same descriptor; standard input, a pipe or a
// device is read once, as it comes.
class TextInput {
 public:
  static constexpr std::size_t kPiece = std::size_t{1} << 16;
  // A longer run of bytes without a space or a line feed is no text (it
  // would be one word): /dev/zero is refused once it has passed it.
  static constexpr std::size_t kLongestWord = std::size_t{1} << 20;

  TextInput() = default;
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;
  ~TextInput();

  // Opens the named file, or takes `standard_input` for "-".
  bool Open(const std::string& name, std::istream& standard_input, std::string& error);
  // A named regular file: it may be read whole before it is translated.
  bool WholeFile() const { return regular_; }
  // The regular file it reads, when it is one it named.
  std::optional<FileIdentity> Identity() const;

  // The next piece, kPiece bytes unless the text ends first; empty at the end.
  bool Read(std::string& piece, std::string& error);
  // Back to the beginning of a whole file.
  void Rewind() { offset_ = 0; }
  // False when the file's size or time is no longer what it was when opened:
  // it changed while it was read.
  bool Unchanged() const;

 private:
  std::istream* stream_ = nullptr;
  int descriptor_ = -1;
  bool regular_ = false;
  struct stat opened_ {};
  off_t offset_ = 0;
};

}  // namespace parlavo
