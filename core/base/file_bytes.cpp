/*
 * Reads a file in chunks into a local string under a size limit, and hands it over only when the
 * whole read succeeded.
 */
#include "base/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace parlavo {

std::string MegabytesText(std::size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

Status ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::size_t limit) {
  const auto fail = [&](int error) {
    return Status::Error("Cannot read \"" + file.string() + "\": " + std::strerror(error) + ".");
  };
  std::error_code ec;
  // On Linux fopen opens a directory for reading and only the read fails, so it is refused first.
  if (std::filesystem::is_directory(file, ec)) return fail(EISDIR);

  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!stream) return fail(errno);

  const auto too_large = [&] {
    return Status::Error("\"" + file.string() + "\" is larger than " + MegabytesText(limit) +
                         ", more than Parlavo reads.");
  };
  std::string content;
  // Where no size can be had, as for a device, the loop alone enforces the limit.
  if (const auto size = std::filesystem::file_size(file, ec); !ec) {
    if (size > limit) return too_large();
    content.reserve(size);  // one allocation, no copies as it grows
  }
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) {
    // The content never exceeds the limit, so the subtraction cannot wrap: with a limit of 100000,
    // 65536 bytes held leave room for 34464.
    if (got > limit - content.size()) return too_large();
    content.append(buffer, got);
  }
  if (std::ferror(stream.get())) return fail(errno ? errno : EIO);
  bytes = std::move(content);
  return Status::Ok();
}

}  // namespace parlavo
