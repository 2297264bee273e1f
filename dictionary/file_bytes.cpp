/*
 * Reads the file in 64 KiB chunks into a local string and hands it over only after the last read
 * succeeded, so a failed call leaves bytes as it was.
 */
#include "dictionary/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace parlavo {

Status ReadFileBytes(const std::filesystem::path& file, std::string& bytes) {
  const auto fail = [&](int error) {
    return Status::Error("Cannot read \"" + file.string() + "\": " + std::strerror(error) + ".");
  };
  std::error_code ec;
  // On Linux fopen can open a directory for reading and only fread then fails.
  if (std::filesystem::is_directory(file, ec)) return fail(EISDIR);

  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!stream) return fail(errno);

  std::string content;
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) content.append(buffer, got);
  // EIO stands in when the failed read left errno at zero.
  if (std::ferror(stream.get())) return fail(errno ? errno : EIO);
  bytes = std::move(content);
  return Status::Ok();
}

}  // namespace parlavo
