/*
 * Reads regular files whole and takes from fstat() the identity that tells a changed file from an
 * unchanged one. Both readers check the open descriptor, not the name, so the file checked is the
 * file read. ReadRegularFile reads to the end and explains a failure in words; FileContents::Read
 * compares the identity before and after its reading, and tries again when they differ.
 */
#include "cache/file_contents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "base/file_bytes.h"

namespace parlavo {
namespace {

std::int64_t Nanoseconds(const struct timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

std::string KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

FileState IdentityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

// The clock that file times are taken from: a change made after this
// reading has a change time no earlier than it.
std::int64_t FileClockNow() {
  // The coarse clock, since a finer one runs ahead of the stamps: a change made just after the
  // reading could then bear an earlier time.
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return Nanoseconds(now);
}

}  // namespace

std::optional<FileState> FileState::Of(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return IdentityOf(status);
}

Status ReadRegularFile(const std::filesystem::path& file, std::string& bytes, std::size_t limit) {
  const auto fail = [&](const std::string& why) {
    return Status::Error("Cannot read \"" + file.string() + "\": " + why + ".");
  };
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat status {};
  std::string why;
  if (::fstat(fd, &status) != 0)
    why = std::strerror(errno);
  else if (S_ISDIR(status.st_mode))
    why = std::strerror(EISDIR);
  else if (!S_ISREG(status.st_mode))
    why = "it is " + KindOf(status.st_mode) + ", not a regular file";
  if (!why.empty()) {
    ::close(fd);
    return fail(why);
  }
  const auto too_large = [&] {
    return Status::Error("\"" + file.string() + "\" is larger than " + MegabytesText(limit) +
                         ", more than Parlavo reads.");
  };
  // Checked before the reserve below, so that a huge size is refused without asking for its
  // memory.
  if (static_cast<std::uintmax_t>(status.st_size) > limit) {
    ::close(fd);
    return too_large();
  }
  std::string content;
  content.reserve(static_cast<std::size_t>(status.st_size));  // one allocation, no copies as it grows
  char buffer[1 << 16];
  // Reads until read() gives 0 instead of trusting st_size, as the file may grow or shrink
  // meanwhile.
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = std::strerror(errno);
      break;
    }
    if (got == 0) break;
    // content never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, 20 more are refused.
    if (static_cast<std::size_t>(got) > limit - content.size()) {  // it grew while it was read
      ::close(fd);
      return too_large();
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (!why.empty()) return fail(why);
  // Set only on success: after an error the caller's bytes are as they were.
  bytes = std::move(content);
  return Status::Ok();
}

std::optional<FileContents> FileContents::Read(const std::filesystem::path& file, std::size_t smallest,
                                               std::size_t largest) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<FileContents> contents;
  struct stat before {};
  // Each attempt takes a fresh state. If the file changes during all three, the last bytes are
  // still returned, with settled false.
  for (int attempt = 0; attempt < 3 && ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode); ++attempt) {
    const auto size = static_cast<std::size_t>(before.st_size);
    if (size < smallest || size > largest) break;
    // Taken before the first byte is read: a later reading of the clock could pass off a change
    // made meanwhile as an old one.
    const std::int64_t read_from = FileClockNow();
    FileContents read;
    read.bytes.resize(size);
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = ::pread(fd, read.bytes.data() + got, size - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      // An end before size bytes means the file was cut short; got then differs from size and the
      // attempt counts as changed.
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    read.bytes.resize(got);
    read.identity = IdentityOf(before);
    struct stat after {};
    const bool unchanged = ::fstat(fd, &after) == 0 && IdentityOf(after) == read.identity && got == size;
    // Strictly earlier: with both at 100, another change in that same tick could leave the time at
    // 100 and go unseen.
    read.settled = unchanged && read.identity.changed < read_from;
    contents = std::move(read);
    if (unchanged) break;
  }
  ::close(fd);
  return contents;
}

}  // namespace parlavo
