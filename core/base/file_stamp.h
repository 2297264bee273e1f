#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace parlavo {

// What tells that a file changed on disk without reading it: its size and
// modification time. Empty when the file cannot be looked at.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
  bool operator==(const FileStamp&) const = default;

  static std::optional<FileStamp> Of(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return FileStamp{size, modified};
  }
};

}  // namespace parlavo
