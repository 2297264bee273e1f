#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/status.h"

namespace parlavo {

// What tells a file from every other file, and from itself before a change
// of its bytes (which sets its change time), without reading it.
struct FileState {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds
  std::int64_t changed = 0;   // nanoseconds
  bool operator==(const FileState&) const = default;

  // Of an open file; empty when it cannot be looked at or is no regular file.
  static std::optional<FileState> Of(int fd);
};

// A regular file read whole with read(), never mapped: a file that another
// program rewrites in place while it is read gives changed bytes, which a
// checksum tells, where a mapping would end the process with SIGBUS.
struct FileContents {
  std::string bytes;
  FileState identity;
  // No change of the file can have kept its identity: its last change came
  // before the clock tick in which it was read, so any later one changes
  // its change time.
  bool settled = false;

  // Empty when the file cannot be opened, is no regular file (a FIFO is
  // never waited for) or its size is outside [smallest, largest]. A file
  // that changes while it is read is read again, a few times at most.
  static std::optional<FileContents> Read(const std::filesystem::path& file, std::size_t smallest, std::size_t largest);
};

// A file the session reads whole (`index`, the phrases, the word classes),
// opened as the images are: without waiting, so that a FIFO is refused
// rather than waited for, and read only when it is a regular file of at
// most `limit` bytes. The error names the file and why.
Status ReadRegularFile(const std::filesystem::path& file, std::string& bytes, std::size_t limit);

}  // namespace parlavo
