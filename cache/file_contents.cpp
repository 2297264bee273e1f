/*
 * Copies a regular file into memory and compares its size and time before and after, so that a
 * copy made during a rewrite is noticed and made again.
 */
#include "cache/file_contents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace parlavo {
namespace {

std::int64_t Nanoseconds(const struct timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileContents> FileContents::Read(const std::filesystem::path& file, std::size_t smallest,
                                               std::size_t largest) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<FileContents> contents;
  struct stat before {};
  for (int attempt = 0; attempt < 3 && ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode); ++attempt) {
    const auto size = static_cast<std::size_t>(before.st_size);
    if (size < smallest || size > largest) break;
    FileContents read;
    read.bytes.resize(size);
    std::size_t got = 0;
    while (got < size) {
      // Reading at an explicit offset lets each attempt start from byte 0 without a seek.
      const ssize_t n = ::pread(fd, read.bytes.data() + got, size - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      // Zero means the file became shorter than its size said; `got` stays below `size`, which
      // rules out the early exit below.
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    read.bytes.resize(got);
    read.modified = Nanoseconds(before.st_mtim);
    // If the third attempt also sees a change, its copy is still returned, with the time from
    // before the read.
    contents = std::move(read);
    struct stat after {};
    if (::fstat(fd, &after) == 0 && after.st_size == before.st_size &&
        Nanoseconds(after.st_mtim) == Nanoseconds(before.st_mtim) && got == size)
      break;
  }
  ::close(fd);
  return contents;
}

}  // namespace parlavo
