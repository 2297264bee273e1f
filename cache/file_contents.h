#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/status.h"

namespace parlavo {

// A regular file read whole with read(), never mapped: a file that another
// program rewrites in place while it is read gives changed bytes, which a
// checksum tells, where a mapping would end the process with SIGBUS.
struct FileContents {
  std::string bytes;
  std::int64_t modified = 0;  // in nanoseconds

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
